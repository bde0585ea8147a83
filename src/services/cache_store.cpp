/*
 * Keeps byte strings under a key, in memory and on disk, until they expire. A lookup tries memory
 * first and then the disk, and copies a disk hit into memory. On disk the bytes lie in files with
 * hashed names, beside a text file of records with one key and expiry a line. m_diskRecords holds
 * those records while running and is written back whole. The constructor sweeps out expired files
 * before it reads the records.
 */
#include "services/cache_store.h"

#include <cstdint>
#include <cstdio>
#include <utility>

#include "base/clock.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/files.h"
#include "services/log.h"
#include "services/md5.h"
#include "services/web_request.h"

namespace zelvo {
namespace {

using Expiry = CacheStore::Expiry;

// Where the start-up sweep writes the records it keeps.
constexpr const char* kSweepFileName = "temp";

Expiry now() { return std::chrono::floor<std::chrono::seconds>(base::Clock::date()); }

struct Record {
  std::string key;
  std::string expiryText;

  std::optional<Expiry> expiry() const {
    // Text that is no number, or a number beyond 32 bits such as 2147483648, gives no expiry. The
    // sweep then drops the record and its file, and readDiskCacheRecords skips it.
    const auto seconds = base::parseInteger(expiryText);
    if (!seconds || !std::in_range<std::int32_t>(*seconds)) return std::nullopt;
    return Expiry(std::chrono::seconds(*seconds));
  }

  std::string line() const { return key + ' ' + expiryText + '\n'; }
};

// A line that is not two words is left out.
std::vector<Record> parseRecords(std::string_view text) {
  std::vector<Record> records;
  for (const std::string& line : base::split(text, '\n')) {
    const std::vector<std::string> words = base::split(base::trim(line), ' ');
    if (words.size() == 2) records.push_back({words[0], words[1]});
  }
  return records;
}

// White space in a key would break the line format: the key "a b" with expiry 5 reads back as
// three words, which parseRecords leaves out.
bool fitsInRecord(std::string_view key) { return key.find_first_of(base::kWhiteSpace) == key.npos; }

}  // namespace

CacheStore::CacheStore(const Identity& identity) : m_identity(identity) {
  sanitizeDiskFiles();
  readDiskCacheRecords();
}

std::string CacheStore::keyOf(const std::string& url, const std::string& query) {
  return ZRequest{.url = url, .query = query}.getHashedUrl();
}

Expiry CacheStore::expiryAfter(std::chrono::seconds lifetime) { return now() + lifetime; }

std::optional<CacheStore::Hit> CacheStore::find(const std::string& key) {
  if (auto bytes = findInMemoryCache(key)) return Hit{std::move(*bytes), false};
  if (auto bytes = findInDiskCache(key)) return Hit{std::move(*bytes), true};
  return std::nullopt;
}

std::optional<std::string> CacheStore::findInMemoryCache(const std::string& key) const {
  const auto entry = m_memoryCache.find(key);
  // An expired entry counts as missing but stays in the map until store overwrites it or erase
  // removes it.
  if (entry == m_memoryCache.end() || now() >= entry->second.expiry) return std::nullopt;
  logDebug(m_identity.logTag, "Retrieved %s from memory cache", key.c_str());
  return entry->second.bytes;
}

std::optional<std::string> CacheStore::findInDiskCache(const std::string& key) {
  const auto record = m_diskRecords.find(key);
  if (record == m_diskRecords.end()) return std::nullopt;

  const bool stale = now() >= record->second;
  if (stale) {
    logDebug(m_identity.logTag, "%s%s", m_identity.staleText, key.c_str());
  } else if (auto bytes = readFile(encodeFilename(key))) {
    logDebug(m_identity.logTag, "Retrieved %s from disk cache", key.c_str());
    // The copy takes over the record's expiry, so being read does not prolong an entry's life.
    storeInMemoryCache(key, record->second, *bytes);
    return bytes;
  } else {
    logError(m_identity.logTag, "%s%s", m_identity.rogueText, key.c_str());
  }
  // Reached by a stale record and by one whose file can't be read. Both lose the record, and the
  // records file is rewritten; only for the stale one is there still a file to delete.
  m_diskRecords.erase(record);
  writeDiskCacheRecords();
  if (stale) deleteFile(encodeFilename(key));
  return std::nullopt;
}

std::string CacheStore::store(const std::string& key, Expiry expiry, const std::string& bytes,
                              const std::string& name) {
  // A default Expiry, the epoch, means that nothing is to be cached, and the returned path is
  // empty.
  if (expiry == Expiry{}) return {};
  // Memory does not depend on the disk: if the write below fails, the path comes back empty but
  // the bytes can still be found until they expire.
  storeInMemoryCache(key, expiry, bytes);
  return storeInDiskCache(key, expiry, bytes, name);
}

void CacheStore::storeInMemoryCache(const std::string& key, Expiry expiry, const std::string& bytes) {
  m_memoryCache[key] = {bytes, expiry};
  logDebug(m_identity.logTag, "Added to memory cache : %s", key.c_str());
}

std::string CacheStore::storeInDiskCache(const std::string& key, Expiry expiry, const std::string& bytes,
                                         const std::string& name) {
  const bool fits = fitsInRecord(key);
  // A key that can't be recorded is written only if there is a name to find its file by. That file
  // gets no record, so its expiry is not kept on disk and the sweep passes it over.
  if (!fits && name.empty()) return {};
  const std::string fileName = encodeFilename(name.empty() ? key : name);
  if (!writeFile(fileName, bytes)) return {};
  std::string path = getBaseFilePath() + fileName;
  if (!fits) return path;
  m_diskRecords[key] = expiry;
  writeDiskCacheRecords();
  logDebug(m_identity.logTag, "Added to disk cache : %s", key.c_str());
  return path;
}

void CacheStore::erase(const std::string& key) {
  deleteFile(encodeFilename(key));
  m_memoryCache.erase(key);
  m_diskRecords.erase(key);
}

std::string CacheStore::getBaseFilePath() { return engine::files::writablePath(); }

// The hash turns any key, even an address full of slashes, into a short name that a file may have.
// It can't be turned back, so the keys themselves have to be kept in the records.
std::string CacheStore::encodeFilename(const std::string& keyOrName) { return md5(keyOrName) + ".oimg"; }

std::string CacheStore::existingPath(const std::string& keyOrName) {
  const std::string path = getBaseFilePath() + encodeFilename(keyOrName);
  return engine::files::exists(path) ? path : "";
}

std::string CacheStore::recordsPath() const { return getBaseFilePath() + m_identity.recordsFileName; }

void CacheStore::sanitizeDiskFiles() const {
  logDebug(m_identity.logTag, "syncdisk called with filePath as %s", recordsPath().c_str());
  const std::string sweepPath = getBaseFilePath() + kSweepFileName;
  std::remove(sweepPath.c_str());
  const auto text = base::readFile(recordsPath());
  if (!text) return logError(m_identity.logTag, "Error in opening records file for syncing");

  std::string kept;
  for (const Record& record : parseRecords(*text)) {
    const std::optional<Expiry> expiry = record.expiry();
    // A record that expires this very second is kept here, though findInDiskCache already calls it
    // stale: with expiry 1000 at time 1000, this test passes and so does its now() >= expiry.
    if (expiry && *expiry >= now()) {
      kept += record.line();
      continue;
    }
    if (expiry) {
      logDebug(m_identity.logTag, "syncdisk delete file as ttl is expired url is %s %s", record.key.c_str(),
               record.expiryText.c_str());
    }
    // Also reached by a record without a usable expiry, whose file would otherwise lose its record
    // and stay behind.
    deleteFile(encodeFilename(record.key));
  }
  // Written whole and synced, then renamed over the records, which a sweep cut short leaves as they were.
  if (!base::writeFileAtomically(sweepPath, kept) || std::rename(sweepPath.c_str(), recordsPath().c_str()) != 0) {
    // The old records then stay in use. They may still name expired files deleted above;
    // findInDiskCache drops such a record as stale when its key is asked for.
    std::remove(sweepPath.c_str());
  }
}

void CacheStore::readDiskCacheRecords() {
  const auto text = base::readFile(recordsPath());
  if (!text) return logError(m_identity.logTag, "Error in opening disk cache file");
  for (const Record& record : parseRecords(*text)) {
    // Of two lines with the same key, emplace keeps the first.
    if (const auto expiry = record.expiry()) m_diskRecords.emplace(record.key, *expiry);
  }
  logDebug(m_identity.logTag, "Read disk cache records from disk");
}

void CacheStore::writeDiskCacheRecords() const {
  std::string text;
  for (const auto& [key, expiry] : m_diskRecords) {
    text += Record{key, std::to_string(expiry.time_since_epoch().count())}.line();
  }
  if (!base::writeFileAtomically(recordsPath(), text)) {
    return logError(m_identity.logTag, "Could NOT write file : %s", recordsPath().c_str());
  }
  logDebug(m_identity.logTag, "Flushed disk cache records to disk");
}

std::optional<std::string> CacheStore::readFile(const std::string& fileName) const {
  const std::string path = getBaseFilePath() + fileName;
  auto bytes = base::readFile(path);
  if (bytes) {
    logDebug(m_identity.logTag, "Read %s file : %s", m_identity.contentName, path.c_str());
  } else {
    logError(m_identity.logTag, "Could NOT read %s file : %s", m_identity.contentName, path.c_str());
  }
  return bytes;
}

bool CacheStore::writeFile(const std::string& fileName, const std::string& bytes) const {
  const std::string path = getBaseFilePath() + fileName;
  if (!base::writeFileAtomically(path, bytes)) {
    logError(m_identity.logTag, "Could NOT write file : %s", path.c_str());
    return false;
  }
  logDebug(m_identity.logTag, "Wrote %s file : %s", m_identity.contentName, path.c_str());
  return true;
}

void CacheStore::deleteFile(const std::string& fileName) const {
  const std::string path = getBaseFilePath() + fileName;
  // A file that is already gone counts as an error too, but it is only logged and the callers go
  // on.
  if (std::remove(path.c_str()) != 0) return logError(m_identity.logTag, "Error removing file : %s", path.c_str());
  logDebug(m_identity.logTag, "Removed file : %s", path.c_str());
}

}  // namespace zelvo

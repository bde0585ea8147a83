#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace zelvo {

// Downloaded bodies by key, in memory and in the writable folder, each until its expiry. The records file holds one
// line "<key> <expiry>" for every body on disk. Game thread only.
class CacheStore {
 public:
  using Expiry = std::chrono::sys_seconds;

  // What tells one cache from another, in the folder and in the log.
  struct Identity {
    const char* logTag;
    const char* recordsFileName;
    const char* contentName;
    const char* staleText;
    const char* rogueText;
  };

  struct Hit {
    std::string bytes;
    bool fromDisk = false;
  };

  // Sweeps away what has expired since the last run and reads the remaining records.
  explicit CacheStore(const Identity& identity);

  static std::string keyOf(const std::string& url, const std::string& query);
  static Expiry expiryAfter(std::chrono::seconds lifetime);

  // The fresh body of `key`, if there is one. A stale or unreadable disk entry is dropped on the way.
  std::optional<Hit> find(const std::string& key);
  // Returns the path of the body's file, which is empty when the body is in memory only. A body with a name goes to
  // the file of that name, while its record stays under the key. An expiry of 0 keeps nothing.
  std::string store(const std::string& key, Expiry expiry, const std::string& bytes, const std::string& name = {});
  void storeInMemoryCache(const std::string& key, Expiry expiry, const std::string& bytes);
  // The records file keeps the key until it is next rewritten.
  void erase(const std::string& key);

  static std::string getBaseFilePath();
  static std::string encodeFilename(const std::string& keyOrName);
  // The path of the file stored under a key or name; empty when there is none.
  static std::string existingPath(const std::string& keyOrName);

 private:
  struct Entry {
    std::string bytes;
    Expiry expiry;
  };

  std::optional<std::string> findInMemoryCache(const std::string& key) const;
  std::optional<std::string> findInDiskCache(const std::string& key);
  std::string storeInDiskCache(const std::string& key, Expiry expiry, const std::string& bytes,
                               const std::string& name);

  std::string recordsPath() const;
  void sanitizeDiskFiles() const;
  void readDiskCacheRecords();
  void writeDiskCacheRecords() const;

  std::optional<std::string> readFile(const std::string& fileName) const;
  bool writeFile(const std::string& fileName, const std::string& bytes) const;
  void deleteFile(const std::string& fileName) const;

  Identity m_identity;
  std::map<std::string, Entry> m_memoryCache;
  std::map<std::string, Expiry> m_diskRecords;
};

}  // namespace zelvo

#include "server/accounts.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <iostream>
#include <stdexcept>
#include <utility>

#include "base/files.h"

namespace server {
namespace {

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

// The one list of what is stored, for reading and for writing.
void forEachField(auto& account, auto visit) {
  visit("jid", account.jid);
  visit("name", account.name);
  visit("salt", account.salt);
  visit("password_hash", account.passwordHash);
  visit("photo", account.photo);
  visit("coins", account.coins);
  visit("xp", account.career.xp);
  visit("classic_games", account.career.classicGames);
  visit("endless_rounds", account.career.endlessRounds);
  visit("wins", account.career.wins);
  visit("pots_won", account.career.potsWon);
  visit("bets", account.career.bets);
  visit("bets_won", account.career.betsWon);
  visit("jackpots", account.career.jackpots);
  visit("ladders", account.career.ladders);
  visit("goti_peetnas", account.career.gotiPeetnas);
  visit("logins", account.career.logins);
  visit("last_bonus_day", account.lastBonusDay);
  visit("bonus_streak", account.bonusStreak);
  visit("announced", account.announced);
  visit("claimed", account.claimed);
  visit("shared", account.shared);
  visit("coupons", account.coupons);
  visit("receipts", account.receipts);
}

void write(Writer& out, std::int64_t number) { out.Int64(number); }

void write(Writer& out, const std::string& text) {
  out.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void write(Writer& out, const std::set<std::string>& texts) {
  out.StartArray();
  for (const std::string& text : texts) write(out, text);
  out.EndArray();
}

bool read(const rapidjson::Value& value, std::int64_t& number) {
  if (!value.IsInt64() || value.GetInt64() < 0) return false;
  number = value.GetInt64();
  return true;
}

bool read(const rapidjson::Value& value, std::string& text) {
  if (!value.IsString()) return false;
  text.assign(value.GetString(), value.GetStringLength());
  return true;
}

bool read(const rapidjson::Value& value, std::set<std::string>& texts) {
  if (!value.IsArray()) return false;
  for (const rapidjson::Value& item : value.GetArray()) {
    std::string text;
    if (!read(item, text)) return false;
    texts.insert(std::move(text));
  }
  return true;
}

// Such as "Guest 4f2a", until the player sets a vCard.
std::string firstName(const Account& account) {
  constexpr std::size_t kTagLength = 4;
  return (account.isSocial() ? "Player " : "Guest ") + digestOf(account.jid).substr(0, kTagLength);
}

}  // namespace

Accounts::Accounts(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  std::filesystem::create_directories(folder);
  m_file = folder / "accounts.json";
  base::removeStaleTemporaries(m_file);  // of a server killed while it saved
  if (std::filesystem::exists(m_file)) load();
}

Account* Accounts::find(std::string_view jid) {
  const auto found = m_accounts.find(jid);
  return found == m_accounts.end() ? nullptr : &found->second;
}

Account& Accounts::add(const std::string& jid, std::string name) {
  return m_accounts[jid] = {.jid = jid, .name = std::move(name), .coins = kStartingCoins};
}

std::vector<Account*> Accounts::all() {
  std::vector<Account*> accounts;
  for (auto& [jid, account] : m_accounts) accounts.push_back(&account);
  return accounts;
}

Account* Accounts::logIn(const std::string& jid, const std::string& password) {
  Account* account = find(jid);
  if (account && !account->hasPassword(password)) return nullptr;
  if (!account) {
    account = &add(jid, {});
    account->name = firstName(*account);
    account->setPassword(password);
  }
  ++account->career.logins;
  save();
  return account;
}

void Accounts::save() const {
  if (m_file.empty()) return;
  rapidjson::StringBuffer text;
  Writer out(text);
  out.StartArray();
  for (const auto& [jid, account] : m_accounts) {
    out.StartObject();
    forEachField(account, [&](const char* key, const auto& field) {
      out.Key(key);
      write(out, field);
    });
    out.EndObject();
  }
  out.EndArray();
  if (!base::writeFileAtomically(m_file, {text.GetString(), text.GetSize()}, base::FileAccess::kOwnerOnly)) {
    std::cerr << "practice server: cannot write " << m_file << '\n';
  }
}

void Accounts::load() {
  const auto expect = [&](bool sound) {
    if (!sound) throw std::runtime_error("cannot read the accounts in " + m_file.string());
  };
  rapidjson::Document document;
  document.Parse<rapidjson::kParseIterativeFlag>(base::readFile(m_file).value_or("").c_str());
  expect(!document.HasParseError() && document.IsArray());
  for (const rapidjson::Value& entry : document.GetArray()) {
    expect(entry.IsObject() && entry.HasMember("jid"));
    Account account;
    forEachField(account,
                 [&](const char* key, auto& field) { expect(!entry.HasMember(key) || read(entry[key], field)); });
    m_accounts[account.jid] = account;
  }
}

}  // namespace server

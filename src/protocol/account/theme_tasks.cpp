/*
 * Queries the theme store, buys themes and passes on the featured theme. Each request stores what
 * its reply will not repeat, and OnReply joins the two before it emits a signal. The namespace
 * constants are shared by both halves, because a reply is looked up under the namespace its
 * request was sent with.
 */
#include "protocol/account/theme_tasks.h"

namespace {

using protocol::addQuery;
using protocol::kGet;
using protocol::queryOf;
using protocol::Reader;
using protocol::senderOf;

constexpr std::string_view kHashNs = "game:iq:themehash";
constexpr std::string_view kItemsNs = "game:iq:themeitems";
constexpr std::string_view kPurchaseNs = "game:iq:purchasetheme";

VirtualTheme readTheme(const Reader& theme) {
  return {.hash = theme.text("hash"),
          .name = theme.text("name"),
          .cost = theme.text("cost"),
          .index = theme.text("index"),
          .url = theme.text("url"),
          .sshash = theme.text("sshash"),
          .ssurl = theme.text("ssurl")};
}

VirtualThemeCategory readCategory(const Reader& category) {
  return {.ctype = category.attr("ctype"), .themes = category.rows("themeitem", readTheme)};
}

}  // namespace

void FeaturedThemeListenerTask::OnPush(const xmpp::Element& iq) {
  VirtualTheme theme = readTheme(Query(iq).child("theme"));
  // The sender is an attribute of the stanza and not part of the theme element, so readTheme
  // leaves it unset.
  theme.from = senderOf(iq);
  SignalFeaturedTheme(theme);
}

xmpp::Status GetThemeStoreHashTask::GetThemeStoreHash(const std::string& to) {
  return Build(kGet, xmpp::Jid(to), [](xmpp::Element& iq) { addQuery(iq, kHashNs); });
}

void GetThemeStoreHashTask::OnReply(bool success, const xmpp::Element& reply) {
  // The error signal carries an empty text here; the reply's own error is not passed on.
  if (!success) return SignalError("");
  SignalSuccess(queryOf(reply, kHashNs).text("themehash"));
}

xmpp::Status GetThemeStoreItemsTask::GetThemeStoreItems(const std::string& to, const std::string& hash) {
  return Build(kGet, xmpp::Jid(to), [&](xmpp::Element& iq) {
    // Kept for OnReply, which hands it back beside the catalogue so that a listener knows which
    // hash the items belong to.
    m_hash = hash;
    addQuery(iq, kItemsNs);
  });
}

void GetThemeStoreItemsTask::OnReply(bool success, const xmpp::Element& reply) {
  if (!success) return SignalError("");
  const Reader query = queryOf(reply, kItemsNs);
  SignalSuccess(
      m_hash,
      {.url = query.text("url"), .count = query.text("count"), .categories = query.rows("category", readCategory)});
}

xmpp::Status GamePurchaseThemeTask::purchaseTheme(const std::string& to, const std::string& name,
                                                  const std::string& index, const std::string& cost) {
  return Build(kGet, xmpp::Jid(to), [&](xmpp::Element& iq) {
    // Assigning a whole record also clears the sender and error that an earlier failure left
    // behind.
    m_theme = {.name = name, .cost = cost, .index = index};
    const protocol::Builder query = addQuery(iq, kPurchaseNs);
    // Buying theme "3" sends index 3, while theme "0" sends an empty query.
    if (index != "0") query.declaring().add("index", index);
  });
}

void GamePurchaseThemeTask::OnReply(bool success, const xmpp::Element& reply) {
  if (!success) {
    // On failure the listener gets the theme as it was requested, with the sender and error added.
    m_theme.from = senderOf(reply);
    m_theme.error = protocol::errorOf(reply, kPurchaseNs);
    SignalError(m_theme);
  } else if (const Reader query = queryOf(reply, kPurchaseNs)) {
    // On success just the name comes from the request. Cost and index are the server's, and a
    // reply that lacks them gives "0" and "-1", not the values that were asked for.
    SignalSuccess({.from = senderOf(reply),
                   .hash = query.text("hash"),
                   .name = m_theme.name,
                   .cost = query.text("cost", "0"),
                   .index = query.text("index", "-1"),
                   .url = query.text("url")});
  }
}

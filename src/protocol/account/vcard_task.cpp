#include "protocol/account/vcard_task.h"

#include <algorithm>

#include "base/base64.h"
#include "base/files.h"
#include "base/text.h"

namespace {

using protocol::Reader;

constexpr std::string_view kPng = ".png";
constexpr std::string_view kJpg = ".jpg";

// Whole groups of four, and nothing between them.
std::optional<std::string> decodeStrictBase64(std::string_view text) {
  if (text.size() % 4 != 0 || text.find_first_of(base::kWhiteSpace) != std::string_view::npos) return std::nullopt;
  return base::decodeBase64(text);
}

// An empty one leaves the bare dot.
bool isExtension(std::string_view text) {
  return std::ranges::all_of(
      text, [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// Player ids come from the server, so one may try to lead out of the folder. Without a separator no name can, and a
// leading dot only makes a hidden file, of which the folder keeps none of its own.
bool staysInFolder(std::string_view name) {
  using namespace std::string_view_literals;
  return !name.empty() && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

std::string withoutPictureExtension(std::string name) {
  for (const std::string_view extension : {kPng, kJpg}) {
    if (const std::size_t at = name.find(extension); at != std::string::npos) return name.erase(at, extension.size());
  }
  return name;
}

}  // namespace

xmpp::Status GetVcardInfoTask::SendGetVcard(VCardInfoStrt record, const xmpp::Jid& to) {
  if (IsStarted()) return xmpp::Status::BadState;
  m_isSet = false;
  m_record = std::move(record);
  MakeQuery(protocol::kGet, to).addUnlessEmpty("domain", m_record.domain).add("fb_id", m_record.socialId);
  return xmpp::Status::Ok;
}

xmpp::Status GetVcardInfoTask::SendSetVcard(VCardInfoStrt record, const xmpp::Jid& to) {
  if (IsStarted()) return xmpp::Status::BadState;
  m_isSet = true;
  m_record = std::move(record);
  const protocol::Builder vcard =
      MakeQuery(protocol::kSet, to).add("fb_id", m_record.socialId).declaring().open("vcard");
  vcard.declaring().open("PHOTO").add("TYPE", "png").add("BINVAL", m_record.pictureBase64);
  vcard.addUnlessEmpty("NICKNAME", m_record.nickname);
  return xmpp::Status::Ok;
}

VCardInfoStrt GetVcardInfoTask::ExtractFromPacket(bool /*success*/, const xmpp::Element& reply) {
  if (m_isSet) {
    ReadSetReply(Query(reply));
  } else {
    ReadGetReply(Query(reply));
  }
  return m_record;
}

void GetVcardInfoTask::ReadGetReply(const Reader& query) {
  m_record.nickname = query.text("NICKNAME", m_record.nickname);
  m_record.pictureUrl = query.text("image", m_record.pictureUrl);

  const std::string& id = m_record.socialId;
  const bool hasExtension = base::contains(id, kPng) || base::contains(id, kJpg);
  SavePicture(hasExtension ? id : id + std::string(kJpg), query.text("vcard"));
}

void GetVcardInfoTask::ReadSetReply(const Reader& query) {
  const Reader photo = query.child("vcard").child("PHOTO");
  const std::string type = photo.text("TYPE");
  // Named after the session's user and not after the reply's addressee, which could name any file in the folder.
  if (isExtension(type)) SavePicture(withoutPictureExtension(OwnJid().node()) + "." + type, photo.text("BINVAL"));
}

void GetVcardInfoTask::SavePicture(const std::string& fileName, const std::string& base64) {
  if (base64.empty() || !staysInFolder(fileName)) return;
  // Named whether or not it can be written: where no file is, the screens show the default face.
  m_record.picturePath += fileName;
  if (const std::optional<std::string> picture = decodeStrictBase64(base64))
    base::writeFileAtomically(m_record.picturePath, *picture);
}

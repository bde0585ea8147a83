/*
 * Hands a mail and its attachments to the Java side in two steps. The files are first packed into
 * one archive under a fixed name, then the mail is requested with that name as its attachment. The
 * name is all that links the steps, so both must get the same one.
 */
#include "services/mail_sender.h"

#include "java/call.h"
#include "services/java_classes.h"
#include "services/log.h"

namespace {

constexpr const char* kTag = "MailSenderAndr";
constexpr const char* kArchiveName = "AppState.zip";

}  // namespace

void zelvo::MailSenderAndr::WriteEmailTo(const std::string& recipient, const std::string& subject,
                                         const std::string& body, const std::vector<std::string>& files) const {
  Log::getInstance().writeLog(Log::LOG_PROFILER, kTag, "No of attached files: %zu", files.size());
  // This must come before the mail call, which names the archive as its attachment.
  zipFilesJNI(files, kArchiveName);
  sendMailJNI(recipient, subject, body, kArchiveName);
}

void zipFilesJNI(const std::vector<std::string>& files, const std::string& archiveName) {
  java::resultOf<java::Void>({.className = zelvo::java_class::kDeviceHelper,
                              .method = "zip",
                              .arguments = {java::Value(files), java::Value(archiveName)},
                              .onFound = [] { zelvo::logError(kTag, "Method Found"); }});
}

void sendMailJNI(const std::string& recipient, const std::string& subject, const std::string& body,
                 const std::string& attachment) {
  java::callStatic(zelvo::java_class::kDeviceHelper, "WriteEmailTo", recipient, subject, body, attachment);
}

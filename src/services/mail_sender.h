#pragma once

#include <string>
#include <vector>

namespace zelvo {

class MailSenderAndr {
 public:
  // Has the Java side zip the files and open a mail with the archive attached.
  void WriteEmailTo(const std::string& recipient, const std::string& subject, const std::string& body,
                    const std::vector<std::string>& files) const;
};

}  // namespace zelvo

extern "C" {
void zipFilesJNI(const std::vector<std::string>& files, const std::string& archiveName);
void sendMailJNI(const std::string& recipient, const std::string& subject, const std::string& body,
                 const std::string& attachment);
}

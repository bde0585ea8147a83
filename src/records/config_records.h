#pragma once

#include <string>
#include <vector>

namespace VYN_Tasks {

// The addresses and texts that the server configures. Fields are spelled like their elements.
struct GameConfigStruct {
  std::string tutorial;
  std::string tutorial_satta;  // The endless mode's tutorial.
  std::string tnc;             // Terms and conditions.
  std::string rateurl_and;
  std::string help;
  std::string ratemsg;
  std::string rateurl_ios;
  std::string faq;
  std::string ach_share_url;
  std::string sharevia_url;
  std::string sharevia_list;  // The share apps, separated by commas.
  std::string sharevia_msg;
  std::string tips_url;
  std::string error;
};

}  // namespace VYN_Tasks

// The predefined phrases of the table chat.
struct GamePdmsStruct {
  std::vector<std::string> phrases;
};

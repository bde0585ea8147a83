#include "session/xmpp_client_settings.h"

#include "services/md5.h"

void XmppUserSettings::set_user_MD5(const std::string& text) { user = zelvo::md5(text); }

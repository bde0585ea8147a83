#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/stand_ins/java_table.h"

namespace host {

// Takes the place of the app's Java classes and plug-ins for as long as it lives. They answer as a phone would:
// results come later, on the game thread. Construct it once the writable folder is set and before the library starts.
//
// Methods go by "Class.method" without the package, such as "Helper.getDeviceId", "SocialAgent.login",
// "IAPGooglePlay.payForProduct", "ShareVia.share" or "InstallReferrerNotifier.notifyLogin".
class StandIns {
 public:
  using Arguments = JavaTable::Arguments;

  StandIns();
  ~StandIns();
  StandIns(const StandIns&) = delete;
  StandIns& operator=(const StandIns&) = delete;

  // Changes the device's network state and tells the library, as the device's receiver would.
  void setNetwork(bool reachable);

  // The arguments of the recent calls of one method, oldest first.
  std::vector<Arguments> calls(const std::string& method) const { return m_table->calls(method); }
  // The recent calls of all methods whose names start so, oldest first.
  std::vector<std::string> callNames(const std::string& prefix = {}) const { return m_table->callNames(prefix); }

  // From now on a method that answers later reports a failure, with this result code if one is given.
  void fail(const std::string& method, int code = JavaRequest::kDefaultFailure) { m_table->setFailure(method, code); }
  // From now on a class or a method does not exist.
  void remove(const std::string& classOrMethod) { m_table->setMissing(classOrMethod, true); }
  // Undoes fail() and remove().
  void repair(const std::string& classOrMethod);
  // From now on the method does nothing but return this.
  void answer(const std::string& method, java::Value result = {}) { m_table->constant(method, std::move(result)); }

 private:
  std::shared_ptr<JavaTable> m_table = std::make_shared<JavaTable>();
};

}  // namespace host

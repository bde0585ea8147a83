#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "java/backend.h"

namespace host {

// One call, as a stand-in sees it.
struct JavaRequest {
  const java::Call& call;
  // Set when this method was told to fail: with the result code to report, or with kDefaultFailure.
  std::optional<int> failure;

  static constexpr int kDefaultFailure = -1;

  template <class Type = std::string>
  const Type& argument(std::size_t index) const {
    return std::get<Type>(call.arguments.at(index));
  }

  // The result code to report.
  int code(int onSuccess, int onFailure) const {
    return !failure ? onSuccess : *failure == kDefaultFailure ? onFailure : *failure;
  }
};

// Java classes made of C++ functions. A method goes by "Class.method", without the package.
class JavaTable final : public java::Backend {
 public:
  using Arguments = std::vector<java::Value>;
  using Function = std::function<java::Value(const JavaRequest&)>;
  using Procedure = std::function<void(const JavaRequest&)>;

  // How much of a call the log shows. A silent call, being very frequent, is not recorded either.
  enum class Logging { WithArguments, NameOnly, Silent };

  void function(const std::string& name, Function body, Logging logging = Logging::WithArguments);
  void procedure(const std::string& name, Procedure body = {}, Logging logging = Logging::WithArguments);
  void constant(const std::string& name, java::Value result);
  // Methods that only take the call.
  void accept(const std::string& className, const std::vector<std::string>& methods,
              Logging logging = Logging::WithArguments);
  // Makes the class loadable as a plug-in of that kind.
  void plugin(const std::string& className, const std::string& kind);

  void setMissing(const std::string& classOrMethod, bool missing);
  void setFailure(const std::string& name, std::optional<int> failure);
  std::vector<Arguments> calls(const std::string& name) const;
  std::vector<std::string> callNames(const std::string& prefix) const;

  std::optional<java::Value> invoke(const java::Call& call) override;

 private:
  struct Method {
    Function body;
    Logging logging;
  };

  struct Record {
    std::string name;
    Arguments arguments;
  };

  void note(const std::string& name, const Arguments& arguments, Logging logging);

  // Held during a call, so the stand-ins need no locks of their own. Recursive, as their answers may call again.
  mutable std::recursive_mutex m_mutex;
  std::map<std::string, Method> m_methods;
  std::set<std::string> m_missing;
  std::map<std::string, std::optional<int>> m_failures;
  std::deque<Record> m_records;
};

}  // namespace host

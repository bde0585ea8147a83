#include "host/stand_ins/java_table.h"

#include <utility>

#include "base/text.h"
#include "engine/system_log.h"

namespace host {
namespace {

constexpr std::size_t kRecordsKept = 4096;

std::string describe(const java::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return '"' + *text + '"';
  if (const auto* texts = std::get_if<java::TextList>(&value)) return '[' + base::join(*texts, ", ") + ']';
  if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  return "{...}";  // The trackers' maps can hold the device id.
}

}  // namespace

void JavaTable::function(const std::string& name, Function body, Logging logging) {
  const std::lock_guard lock(m_mutex);
  m_methods[name] = {std::move(body), logging};
}

void JavaTable::procedure(const std::string& name, Procedure body, Logging logging) {
  const auto returningNothing = [body = std::move(body)](const JavaRequest& request) {
    if (body) body(request);
    return java::Value();
  };
  function(name, returningNothing, logging);
}

void JavaTable::constant(const std::string& name, java::Value result) {
  function(name, [result = std::move(result)](const JavaRequest&) { return result; });
}

void JavaTable::accept(const std::string& className, const std::vector<std::string>& methods, Logging logging) {
  for (const std::string& method : methods) {
    std::string name = className + '.';
    name += method;
    procedure(name, {}, logging);
  }
}

void JavaTable::plugin(const std::string& className, const std::string& kind) {
  function(className + '.' + java::Call::kConstructor, [](const JavaRequest& request) {
    return java::Object{request.call.className, nullptr};
  });
  constant(className + ".getKind", kind);
  procedure(className + ".setDebugMode");
}

void JavaTable::setMissing(const std::string& classOrMethod, bool missing) {
  const std::lock_guard lock(m_mutex);
  if (missing) {
    m_missing.insert(classOrMethod);
  } else {
    m_missing.erase(classOrMethod);
  }
}

void JavaTable::setFailure(const std::string& name, std::optional<int> failure) {
  const std::lock_guard lock(m_mutex);
  m_failures[name] = failure;
}

std::vector<JavaTable::Arguments> JavaTable::calls(const std::string& name) const {
  const std::lock_guard lock(m_mutex);
  std::vector<Arguments> found;
  for (const Record& record : m_records) {
    if (record.name == name) found.push_back(record.arguments);
  }
  return found;
}

std::vector<std::string> JavaTable::callNames(const std::string& prefix) const {
  const std::lock_guard lock(m_mutex);
  std::vector<std::string> found;
  for (const Record& record : m_records) {
    if (record.name.starts_with(prefix)) found.push_back(record.name);
  }
  return found;
}

std::optional<java::Value> JavaTable::invoke(const java::Call& call) {
  const std::string className = call.className.substr(call.className.rfind('/') + 1);
  const std::string name = className + '.' + call.method;

  const std::lock_guard lock(m_mutex);
  const auto method = m_methods.find(name);
  if (method == m_methods.end() || m_missing.contains(className) || m_missing.contains(name)) return std::nullopt;
  if (call.onFound) call.onFound();
  note(name, call.arguments, method->second.logging);
  return method->second.body({call, m_failures[name]});
}

void JavaTable::note(const std::string& name, const Arguments& arguments, Logging logging) {
  if (logging == Logging::Silent) return;
  m_records.push_back({name, arguments});
  if (m_records.size() > kRecordsKept) m_records.pop_front();

  std::vector<std::string> shown;
  for (const java::Value& argument : arguments)
    shown.push_back(logging == Logging::NameOnly ? "..." : describe(argument));
  engine::systemLog(engine::LogPriority::kVerbose, "Java", name + '(' + base::join(shown, ", ") + ')');
}

}  // namespace host

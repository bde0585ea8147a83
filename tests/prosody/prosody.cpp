/*
 * Runs a real Prosody as a child process out of a temporary folder. The constructor writes the
 * accounts and the configuration before it forks, so the server finds them at its start, and it
 * returns without waiting. Readiness shows only in the log, so callers have to poll isListening()
 * before they connect.
 */
#include "tests/prosody/prosody.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/files.h"
#include "base/text.h"

namespace {

constexpr const char* kConfiguration = R"(
  run_as_root = true
  data_path = "%s"
  certificates = "."
  log = { info = "%s" }
  c2s_interfaces = { "%s" }
  c2s_ports = { %d }
  modules_enabled = { "saslauth", "roster", "disco", "vcard" }
  modules_disabled = { "s2s", "s2s_auth_certs" }
  authentication = "internal_plain"
  c2s_require_encryption = false
  allow_unencrypted_plain_auth = true
  VirtualHost "%s"
)";

// Prosody's spelling of `Prosody::kDomain` as a folder.
constexpr const char* kDomainFolder = "guest%2elorba%2etest";

// Prosody cannot be asked to pick a free port, so each test process takes a loopback address of its own.
std::string privateLoopbackAddress() {
  const pid_t id = getpid();
  // Process 70000 is 0x11170 and gets 127.2.17.112. The added 1 keeps clear of 127.0.x.x, where
  // the usual localhost lies.
  return base::format("127.%d.%d.%d", 1 + (id >> 16), (id >> 8) & 0xff, id & 0xff);
}

}  // namespace

Prosody::Prosody(const std::vector<std::string>& users) : m_ip(privateLoopbackAddress()) {
  const std::filesystem::path& folder = m_folder.path();
  const std::filesystem::path accounts = folder / kDomainFolder / "accounts";
  std::filesystem::create_directories(accounts);
  for (const std::string& user : users) {
    base::writeFileAtomically(accounts / (user + ".dat"), base::format("return { password = '%s' }", kPassword));
  }
  const std::string configuration = folder / "prosody.cfg.lua";
  const std::string logFile = folder / "log";
  base::writeFileAtomically(
      configuration, base::format(kConfiguration, folder.c_str(), logFile.c_str(), m_ip.c_str(), kPort, kDomain));

  m_process = fork();
  // The parent leaves here, also when the fork has failed; what follows runs in the child.
  if (m_process != 0) return;
  // The server dies even if the test process crashes and no destructor runs.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const int output = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  execlp("prosody", "prosody", "--config", configuration.c_str(), "-F", nullptr);
  // Reached only if Prosody could not be started. Unlike exit(), it runs none of the handlers that
  // the child has inherited from the test process.
  _exit(EXIT_FAILURE);
}

Prosody::~Prosody() {
  // After a failed fork the id is -1, and kill() would take that as every process it may signal.
  if (m_process <= 0) return;
  kill(m_process, SIGKILL);
  // Reaps the child, which would otherwise remain as a zombie.
  waitpid(m_process, nullptr, 0);
}

bool Prosody::isListening() const { return base::contains(log(), "Activated service 'c2s' on [" + m_ip); }

std::string Prosody::log() const { return base::readFile(m_folder.path() / "log").value_or(""); }

# Sourced by ./play and ./check.

# Installs those of the named Debian packages that are missing.
install_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing: ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null
}

play_packages() { sed '/^\[check\]/,$d' tools/packages.txt | grep '^[a-z]'; }
check_packages() { sed '/^\[fuzz\]/,$d' tools/packages.txt | grep '^[a-z]'; }
fuzz_packages() { sed '/^\[stress\]/,$d' tools/packages.txt | grep '^[a-z]'; }
stress_packages() { sed -n '/^\[stress\]/,$p' tools/packages.txt | grep '^[a-z]'; }

# Sourced by run.sh and test.sh at the top of the checkout, once the packages
# are installed: installing them is the only step that needs root.
#
# Started as root through sudo (the old habit "sudo bash scripts/run.sh"), the
# rest goes on as the user who typed the command: the widget belongs on that
# user's desktop with that user's settings, never root's, and the build folder
# stays theirs for the next run without sudo. Root that did not come through
# sudo (a fresh machine or a container used as root) stays root.

# planet_continue_as_invoking_user <name for messages> <script> [arguments...]
planet_continue_as_invoking_user() {
  local name=$1
  shift
  if [ "$(id -u)" -ne 0 ] || [ -z "${SUDO_USER:-}" ] || [ "$SUDO_USER" = root ]; then
    return 0
  fi
  if ! runuser -u "$SUDO_USER" -- test -w .; then
    echo "$name: started through sudo, but $SUDO_USER cannot write to $(pwd);" \
      "run it without sudo as the owner of this folder" >&2
    exit 1
  fi
  # Whatever an earlier run made as root would stop the user's build.
  if [ -d build ] && [ -n "$(find build ! -user "$SUDO_USER" -print -quit)" ]; then
    echo "$name: giving build/ back to $SUDO_USER (an earlier run made part of it as root)" >&2
    chown -R "$SUDO_USER:$(id -gn "$SUDO_USER")" build
  fi
  echo "$name: started through sudo: going on as $SUDO_USER" >&2
  # sudo drops the session's runtime folder (sound server, session bus); the
  # user's own is found where logind makes it.
  local runtime=/run/user/$(id -u "$SUDO_USER")
  if [ -d "$runtime" ]; then
    exec runuser -u "$SUDO_USER" -- env XDG_RUNTIME_DIR="$runtime" bash "$@"
  fi
  exec runuser -u "$SUDO_USER" -- env -u XDG_RUNTIME_DIR bash "$@"
}

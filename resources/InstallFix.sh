#!/bin/sh
# Repairs the two settings folders of an installation, as the installation
# check expects them: each exists, and is a folder its owner may use and
# everyone may read (mode bits u+rwx,go+rx added, none taken away).
#
#   InstallFix.sh ALL_USERS_FOLDER USER_FOLDER
#
# Meant to run as root through pkexec, for the user in PKEXEC_UID:
# - the all-users folder (its last component must be "Quovi 7") is made
#   by root and left with its owner;
# - the user folder is made and fixed with the user's own rights; root only
#   hands the folder itself back to the user when root owns it and its
#   parent folder is the user's (the user could replace it anyway).
# Nothing else is touched: not the folders' contents, not their parents'
# modes. A path must be absolute, without "." or ".." components and
# without symbolic links on the way. Run as anyone else, the script does the
# same with that user's own rights.
#
# Exit status: 0 repaired, 1 a repair failed, 2 refused arguments.
set -eu
umask 022

program_folder="Quovi 7"

say() {
    printf 'InstallFix: %s\n' "$*" >&2
}

refuse() {
    say "$*"
    exit 2
}

# Prints the path without trailing slashes; refuses an unsafe path.
checked_path() {
    path=$1
    case $path in
        /*) ;;
        *) refuse "not an absolute path: $path" ;;
    esac
    while [ "${path%/}" != "$path" ]; do
        path=${path%/}
    done
    [ -n "$path" ] || refuse "refusing the root folder"
    case $path in
        *[[:cntrl:]]*) refuse "control character in a path" ;;
        *//* | */./* | */. | */../* | */..) refuse "not a plain path: $path" ;;
    esac
    resolved=$(realpath -m -- "$path") || refuse "cannot resolve $path"
    [ "$resolved" = "$path" ] || refuse "symbolic link on the way to $path"
    printf '%s\n' "$path"
}

[ $# -eq 2 ] || refuse "usage: InstallFix.sh ALL_USERS_FOLDER USER_FOLDER"
all_users=$(checked_path "$1")
user_folder=$(checked_path "$2")
[ "${all_users##*/}" = "$program_folder" ] || refuse "the all-users folder must be named $program_folder: $all_users"

me=$(id -u)
uid=${PKEXEC_UID:-$me}
case $uid in
    '' | *[!0-9]*) refuse "not a user id: $uid" ;;
esac
[ "$me" -eq 0 ] || [ "$uid" -eq "$me" ] || refuse "only root repairs another user's folder"
gid=$(getent passwd "$uid" | cut -d: -f4) || refuse "unknown user $uid"
[ -n "$gid" ] || refuse "unknown user $uid"

# Runs a command with the user's rights.
as_user() {
    if [ "$me" -eq 0 ] && [ "$uid" -ne 0 ]; then
        setpriv --reuid="$uid" --regid="$gid" --init-groups -- "$@"
    else
        "$@"
    fi
}

# Enters the folder at $1 (in the subshell that calls it), so what follows
# works on the folder that was checked even if its path is swapped for a
# link meanwhile. Every step below is chained with &&: "set -e" does not
# hold inside a function called from a || list.
enter_folder() {
    if [ ! -d "$1" ] || [ -L "$1" ]; then
        say "not a folder: $1"
        return 1
    fi
    cd -P -- "$1" || return 1
    if [ "$(pwd -P)" != "$1" ]; then
        say "moved while repairing: $1"
        return 1
    fi
}

owner_of() {
    stat -c %u -- "$1"
}

repair_all_users() {
    mkdir -p -- "$all_users" || { say "cannot create $all_users"; return 1; }
    (enter_folder "$all_users" && chmod u+rwx,go+rx .)
}

# A folder root made for the user (say, by an earlier run as root) goes
# back to the user, when it lies in a folder of the user's.
hand_back_user_folder() {
    enter_folder "$user_folder" || return 1
    [ "$(owner_of .)" -eq 0 ] || return 0
    if [ "$(owner_of ..)" -ne "$uid" ]; then
        say "not the user's to take: $user_folder"
        return 1
    fi
    chown "$uid:$gid" .
}

repair_user_folder() {
    if [ "$me" -eq 0 ] && [ "$uid" -ne 0 ] && [ -e "$user_folder" ]; then
        (hand_back_user_folder) || return 1
    fi
    as_user mkdir -p -- "$user_folder" || { say "cannot create $user_folder"; return 1; }
    (
        enter_folder "$user_folder" || exit 1
        if [ "$(owner_of .)" -ne "$uid" ]; then
            say "owned by another user: $user_folder"
            exit 1
        fi
        as_user chmod u+rwx,go+rx .
    )
}

status=0
repair_all_users || status=1
repair_user_folder || status=1
exit $status

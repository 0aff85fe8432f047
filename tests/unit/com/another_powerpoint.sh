#!/usr/bin/env bash
# A Wine environment of a machine where another program holds "PowerPoint.Application", for the
# user and for the machine, as an office suite registers itself (under a made-up class).
#   another_powerpoint.sh start ROOT   makes it afresh and notes what is registered
#   another_powerpoint.sh check ROOT   fails if any of that changed, then ends the environment
set -euo pipefail
wine_env=$(dirname "$0")/../../../tools/wine-env
[ $# -eq 2 ] || { echo "usage: another_powerpoint.sh start|check ROOT" >&2; exit 2; }
command=$1 root=$2
class='{4E7B1A92-0C3D-4F65-9A21-7D8E5B3C6F10}'
progid='Software\Classes\PowerPoint.Application'

reg() { "$wine_env" run "$root" reg "$@" </dev/null; }

registration() {
    local hive
    for hive in HKCU HKLM; do
        reg query "$hive\\$progid" /s || true
        reg query "$hive\\Software\\Classes\\CLSID\\$class" /s || true
    done
}

case "$command" in
    start)
        "$wine_env" stop "$root"
        rm -rf "$root"
        for hive in HKCU HKLM; do
            reg add "$hive\\$progid" /ve /d "Another PowerPoint" /f
            reg add "$hive\\$progid\\CLSID" /ve /d "$class" /f
            reg add "$hive\\$progid\\CurVer" /ve /d "PowerPoint.Application.16" /f
            reg add "$hive\\Software\\Classes\\CLSID\\$class\\LocalServer32" /ve \
                /d 'C:\Office\POWERPNT.EXE /automation' /f
        done >/dev/null
        registration >"$root/registration.before"
        grep -q "$class" "$root/registration.before"
        ;;
    check)
        status=0
        registration >"$root/registration.after"
        if ! cmp -s "$root/registration.before" "$root/registration.after"; then
            echo "The other program's registration changed:" >&2
            diff "$root/registration.before" "$root/registration.after" >&2 || true
            status=1
        fi
        "$wine_env" stop "$root"
        exit $status
        ;;
    *) exit 2 ;;
esac

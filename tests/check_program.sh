#!/bin/sh
# Checks one built program without running it:
# - it imports only from DLLs that are part of Windows, and no function that Windows 95
#   does not have (the programs must start there);
# - its code, all sections but the resources (.rsrc) and the uninitialised data (.bss),
#   stays within a limit, so that no unused run-time piece creeps back in.
# Usage: check_program.sh OBJDUMP PROGRAM LIMIT_KB   (KB = 1024 bytes; 0: no limit)
# Prints every fault found and exits non-zero when there is one.
set -u
objdump=$1 program=$2 limit_kb=$3
name=$(basename "$program")

[ -f "$program" ] || { echo "$name: no such program: $program"; exit 1; }

# Upper case, so that the comparison with the DLL names ignores case.
windows_dlls="KERNEL32 USER32 GDI32 SHELL32 OLE32 OLEAUT32 WINMM MSVCRT"
newer_than_95="GetAncestor GetGUIThreadInfo GetWindowInfo AnimateWindow \
  SetLayeredWindowAttributes MonitorFromWindow GetMonitorInfoA SendInput TrackMouseEvent \
  GetFileSizeEx SetFilePointerEx GetLongPathNameA IsDebuggerPresent GetTickCount64 \
  InitializeCriticalSectionAndSpinCount TryEnterCriticalSection SwitchToThread \
  InterlockedCompareExchange GetFileAttributesExA IsProcessorFeaturePresent \
  GetSystemTimePreciseAsFileTime FlashWindowEx AllowSetForegroundWindow SHGetFolderPathA"

faults=0
fault() { echo "$name: $*"; faults=$((faults + 1)); }

# "DLL function" for every imported function, from the import tables that objdump -p prints.
imports=$("$objdump" -p "$program" | awk '
  /^The Import Tables/ { on = 1; next }
  on && /^(The|PE File) / { on = 0 }
  on && /DLL Name:/ { dll = $3; next }
  on && dll != "" && /^\t[0-9a-f]+\t/ { print dll, $NF }')
if echo "$imports" | grep -qi '^KERNEL32\.dll '; then
  echo "$imports" | awk -v name="$name" -v allowed="$windows_dlls" -v newer="$newer_than_95" '
    BEGIN { split(allowed, a, " "); for (i in a) windows[a[i]]
            split(newer, n, " "); for (i in n) late[n[i]] }
    { dll = toupper($1); sub(/\.DLL$/, "", dll)
      if (!(dll in windows) && !reported[$1]++) {
        print name ": imports from " $1 ", which is not part of Windows"; bad++ }
      if ($2 in late) { print name ": imports " $2 " from " $1 ", which Windows 95 does not have"; bad++ } }
    END { exit bad > 0 }' || faults=$((faults + 1))
else
  fault "no imports from KERNEL32.dll found: objdump's output was not understood"
fi

# objdump -h: "Idx Name Size VMA LMA File-off Algn", sizes in hexadecimal.
bytes=0
for size in $("$objdump" -h "$program" |
              awk '$1 ~ /^[0-9]+$/ && $2 != ".rsrc" && $2 != ".bss" { print $3 }'); do
  bytes=$((bytes + 0x$size))
done
tenths=$((bytes * 10 / 1024))
figure="$bytes bytes ($((tenths / 10)).$((tenths % 10)) KB)"
if [ "$bytes" -eq 0 ]; then
  fault "no sections found: objdump's output was not understood"
elif [ "$limit_kb" -eq 0 ]; then
  echo "$name: code is $figure, not held to a limit in a build other than Release"
elif [ "$bytes" -gt $((limit_kb * 1024)) ]; then
  fault "code is $figure, over its limit of $limit_kb KB"
else
  echo "$name: code is $figure, within $limit_kb KB"
fi

[ "$faults" -eq 0 ]

# The units sheet as Python's csv module reads and writes it: same cells as scntool's JSON,
# unchanged sheets apply as no change, one edit changes one byte, a bad value is refused.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
command -v python3 >/dev/null || { echo "SKIP: python3 is needed"; exit 77; }
tool="$(e2e_tool scntool)" || exit 77
python3 "$(dirname "$0")/units_spreadsheet.py" "$tool" "$E2E_DIR" || e2e_fail "the round trip failed"
e2e_pass

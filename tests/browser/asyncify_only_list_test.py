"""The only-list of the functions that can wait (tools/asyncify_only_list.py), over a small
module in wasm-dis's text: every way a call can reach a wait is followed, and no other."""
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(HERE)), "tools"))
import asyncify_only_list  # noqa: E402

MODULE = r"""(module
 (type $none_=>_i32 (func (result i32)))
 (type $i32_=>_none (func (param i32)))
 (type $i32_i32_=>_none (func (param i32 i32)))
 (type $i32_i32_i32_=>_none (func (param i32 i32 i32)))
 (import "a" "a" (func $page_next_event (result i32)))
 (import "a" "b" (func $invoke_vi (param i32 i32)))
 (import "a" "c" (func $page_beep))
 (import "a" "d" (func $invoke_vii (param i32 i32 i32)))
 (export "e" (func $exported\20and\20given\20its\20callee))
 (elem (i32.const 1) $lambda\20waits $lambda\20draws $virtual\20get_key $waits\2c\20only\20invoked $waits\2c\20in\20a\20vtable)
 (data $.rodata (i32.const 1026) "\00\00\n\00\00\00\05\00\00\00")
 (func $get_key (result i32)
  (call $page_next_event)
 )
 (func $direct\20caller\28\29.1 (param $0 i32)
  (drop
   (call $get_key)
  )
 )
 (func $lambda\20waits (param $0 i32)
  (call $direct\20caller\28\29.1
   (local.get $0)
  )
 )
 (func $lambda\20draws (param $0 i32)
  (call $page_beep)
 )
 (func $virtual\20get_key (result i32)
  (call $get_key)
 )
 (func $invokes\20the\20drawing\20one (param $0 i32)
  (call $invoke_vi
   (i32.const 2)
   (local.get $0)
  )
 )
 (func $invokes\20the\20waiting\20one (param $0 i32)
  (call $invoke_vi
   (i32.const 1)
   (local.get $0)
  )
 )
 (func $invokes\20one\20it\20computes (param $0 i32)
  (call $invoke_vi
   (local.get $0)
   (local.get $0)
  )
 )
 (func $merged\20given\20its\20callee (param $0 i32) (param $1 i32)
  (call $invoke_vi
   (local.get $1)
   (local.get $0)
  )
 )
 (func $gives\20the\20drawing\20one (param $0 i32)
  (call $merged\20given\20its\20callee
   (local.get $0)
   (i32.const 2)
  )
 )
 (func $merged\20given\20a\20computed\20one (param $0 i32) (param $1 i32)
  (call $invoke_vi
   (local.get $1)
   (local.get $0)
  )
 )
 (func $gives\20a\20computed\20one (param $0 i32)
  (call $merged\20given\20a\20computed\20one
   (local.get $0)
   (i32.add
    (local.get $0)
    (i32.const 2)
   )
  )
 )
 (func $merged\20that\20changes\20its\20callee (param $0 i32) (param $1 i32)
  (local.set $1
   (i32.const 1)
  )
  (call $invoke_vi
   (local.get $1)
   (local.get $0)
  )
 )
 (func $gives\20one\20that\20is\20changed (param $0 i32)
  (call $merged\20that\20changes\20its\20callee
   (local.get $0)
   (i32.const 2)
  )
 )
 (func $exported\20and\20given\20its\20callee (param $0 i32) (param $1 i32)
  (call $invoke_vi
   (local.get $1)
   (local.get $0)
  )
 )
 (func $gives\20the\20drawing\20one\20too (param $0 i32)
  (call $exported\20and\20given\20its\20callee
   (local.get $0)
   (i32.const 2)
  )
 )
 (func $waits\2c\20only\20invoked (param $0 i32) (param $1 i32)
  (drop
   (call $get_key)
  )
 )
 (func $invokes\20it (param $0 i32)
  (call $invoke_vii
   (i32.const 4)
   (local.get $0)
   (local.get $0)
  )
 )
 (func $waits\2c\20in\20a\20vtable (param $0 i32) (param $1 i32) (param $2 i32)
  (drop
   (call $get_key)
  )
 )
 (func $calls\20a\20two-argument\20one\20it\20computes (param $0 i32)
  (call_indirect (type $i32_i32_=>_none)
   (local.get $0)
   (local.get $0)
   (local.get $0)
  )
 )
 (func $calls\20a\20three-argument\20one\20it\20computes (param $0 i32)
  (call_indirect (type $i32_i32_i32_=>_none)
   (local.get $0)
   (local.get $0)
   (local.get $0)
   (local.get $0)
  )
 )
 (func $calls\20a\20virtual\20key (result i32)
  (call_indirect (type $none_=>_i32)
   (i32.const 3)
  )
 )
 (func $calls\20through\20a\20type\20nothing\20waits\20in (param $0 i32)
  (call_indirect (type $i32_i32_=>_none)
   (local.get $0)
   (local.get $0)
   (i32.const 2)
  )
 )
)
"""
SCRIPT = "function __asyncjs__page_next_event(){return Asyncify.handleAsync(async()=>{})}"


def only_list(script=SCRIPT):
    """The tool's status and the list it wrote, a name a line."""
    with tempfile.TemporaryDirectory() as folder:
        paths = [os.path.join(folder, n) for n in ("m.wat", "m.js", "out.txt")]
        for path, text in zip(paths, (MODULE, script)):
            with open(path, "w") as f:
                f.write(text)
        status = asyncify_only_list.main(paths)
        with open(paths[2]) as f:
            return status, f.read().splitlines()


class AsyncifyOnlyList(unittest.TestCase):
    def test_the_functions_that_reach_a_wait_and_no_others(self):
        # Named as emscripten reads the list: a dot is written as '*' (any text).
        self.assertEqual(only_list(), (0, sorted([
            "get_key", "direct caller()*1", "lambda waits", "virtual get_key",
            "invokes the waiting one", "invokes one it computes", "calls a virtual key",
            # given its callee by its callers: the callee they give, else any of its type
            "merged given a computed one", "gives a computed one",
            "merged that changes its callee", "gives one that is changed",
            "exported and given its callee", "gives the drawing one too",
            # a computed call reaches the functions whose index the code or the data holds,
            # not those in the table only for the invokes that name them
            "waits, only invoked", "invokes it", "waits, in a vtable",
            "calls a three-argument one it computes"])))

    def test_a_module_without_its_own_waits_is_refused(self):
        with self.assertRaises(SystemExit):
            only_list(script="function _other(){}")


if __name__ == "__main__":
    unittest.main(verbosity=2)

"""The functions of the page's WebAssembly that can wait, for Asyncify's only-list.

Asyncify keeps a function's stack across a wait only where the function is instrumented.
Without a list it instruments every function that makes an indirect call or a call that may
throw (emscripten's invoke_* imports call back into the module); most of them never reach a
wait. This reads the module as built without instrumentation (wasm-dis text, with the
functions' names) and finds the functions that can reach a waiting import:
- a direct call to a function that can wait, or to a waiting import: an EM_ASYNC_JS function
  (named __asyncjs__NAME in the module's JavaScript) or one of emscripten's own that may wait;
- an invoke_* call: to its function where the call names it (a constant table index); where it
  takes the index from a parameter of its function (binaryen merges look-alike functions into
  one that is given what differed, the callee too), to the functions its callers give there,
  when every caller names one; else to any function in the table of its type;
- a call_indirect: to any function in the table of its type.
Where a function is in the table only for invoke_* calls that name it (its index is nowhere else
in the code, nor in the data, as in a vtable), no computed call can reach it.
  asyncify_only_list.py MODULE.wat MODULE.js OUT.txt   writes the names, one a line, as emscripten takes them
"""
import re
import sys

# emscripten's imports that may wait (its default ASYNCIFY_IMPORTS), by their names in the module.
LIBRARY_WAITS = {"emscripten_sleep", "emscripten_wget", "emscripten_wget_data", "emscripten_idb_load",
                 "emscripten_idb_store", "emscripten_idb_delete", "emscripten_idb_exists",
                 "emscripten_idb_load_blob", "emscripten_idb_store_blob", "SDL_Delay",
                 "emscripten_scan_registers", "emscripten_lazy_load_code", "emscripten_fiber_swap",
                 "__wasi_fd_sync", "fd_sync", "_emval_await", "_dlopen_js"}
NAME = r"\$((?:[^\s()\\]|\\[0-9a-fA-F]{2}|\\.)+)"


def unescape(name):
    return re.sub(r"\\([0-9a-fA-F]{2})", lambda m: chr(int(m.group(1), 16)), name)


def list_entry(name, all_names=frozenset()):
    """emscripten reads a '.' in the list as a space, and a '*' as any text: a dot (as in "..."
    or a name made unique with ".1") is written as '*'. Binaryen's matcher throws on a '*' that
    falls right at the end of another function's whole name with text after it ("f*1" beside a
    function "f"): such an entry ends at its first '*', and takes in all of f's kin ("f*")."""
    plain = unescape(name)
    dots = [k for k, c in enumerate(plain) if c == "."]
    if any(plain[:k] in all_names for k in dots):
        return plain[:dots[0]] + "*"
    return plain.replace(".", "*")


def signature(text):
    params = re.findall(r"\(param (?:\$\S+ )?([^()]+)\)", text)
    results = re.findall(r"\(result ([^()]+)\)", text)
    return (" ".join(" ".join(params).split()), " ".join(" ".join(results).split()))


def call_arguments(lines, i):
    """The first line of each argument of the call on line i (wasm-dis writes an argument a line
    deeper than its call, and the call's closing parenthesis at the call's own depth)."""
    line = lines[i]
    depth = len(line) - len(line.lstrip(" "))
    if line.rstrip().endswith(")"):
        return []
    found = []
    for next_line in lines[i + 1:]:
        indent = len(next_line) - len(next_line.lstrip(" "))
        if indent <= depth:
            break
        if indent == depth + 1:
            found.append(next_line.strip())
    return found


ESCAPES = {"n": 10, "t": 9, "r": 13, '"': 34, "'": 39, "\\": 92}


def data_bytes(text):
    """The bytes of a data segment's string as wasm-dis writes it."""
    out, i = bytearray(), 0
    while i < len(text):
        if text[i] != "\\":
            out += text[i].encode("utf-8")
            i += 1
        elif re.match(r"[0-9a-fA-F]{2}", text[i + 1:i + 3]):
            out.append(int(text[i + 1:i + 3], 16))
            i += 3
        else:
            out.append(ESCAPES[text[i + 1]])
            i += 2
    return bytes(out)


def data_words(address, data):
    """The aligned 32-bit words of a data segment at that address (where a vtable keeps its
    functions' table indices)."""
    first = -address % 4
    return {int.from_bytes(data[k:k + 4], "little") for k in range(first, len(data) - 3, 4)}


def read_module(path):
    types, imports, funcs, table = {}, {}, {}, {}
    exported = set()
    taken = set()           # the numbers the code and the data hold, but an invoke's index
    current = None
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().split("\n")
    for i, line in enumerate(lines):
        if line.startswith(" (type "):
            m = re.match(r" \(type " + NAME + r" \(func(.*)\)\)$", line)
            if m:
                types[m.group(1)] = signature(m.group(2))
        elif line.startswith(" (import "):
            m = re.match(r' \(import "[^"]*" "[^"]*" \(func ' + NAME + r"(.*)\)\)$", line)
            if m:
                imports[m.group(1)] = signature(m.group(2))
        elif line.startswith(" (elem "):
            m = re.match(r" \(elem \(i32\.const (\d+)\)(.*)\)$", line)
            if m:
                for k, name in enumerate(re.findall(NAME, m.group(2))):
                    table[int(m.group(1)) + k] = name
        elif line.startswith(" (data "):
            m = re.match(r' \(data (?:\$\S+ )?\(i32\.const (\d+)\) "(.*)"\)$', line)
            if m:
                taken |= data_words(int(m.group(1)), data_bytes(m.group(2)))
        elif line.startswith(" (export "):
            exported.update(re.findall(r"\(func " + NAME + r"\)", line))
        elif line.startswith(" (func "):
            m = re.match(r" \(func " + NAME + r"(.*)$", line)
            current = m.group(1)
            funcs[current] = {"sig": signature(m.group(2)), "params": len(re.findall(r"\(param ", m.group(2))),
                              "calls": set(), "indirect": set(), "invokes": [], "given": [], "changed": set()}
        elif current and ("(local.set $" in line or "(local.tee $" in line):
            funcs[current]["changed"].update(int(m) for m in re.findall(r"\(local\.(?:set|tee) \$(\d+)\b", line))
        if "(i32.const " in line and not line.startswith((" (elem ", " (data ")) and not invoke_index(lines, i):
            taken.update(int(n) for n in re.findall(r"\(i32\.const (\d+)\)", line))
        if current and "(call" in line:
            for m in re.finditer(r"\(call " + NAME, line):
                callee = m.group(1)
                if callee.startswith("invoke_"):
                    operand = lines[i + 1].strip() if i + 1 < len(lines) else ""
                    const = re.match(r"\(i32\.const (\d+)\)$", operand)
                    param = re.match(r"\(local\.get \$(\d+)\)$", operand)
                    index = int(const.group(1)) if const else ("param", int(param.group(1))) if param else None
                    funcs[current]["invokes"].append((callee, index))
                else:
                    funcs[current]["calls"].add(callee)
                    funcs[current]["given"].append((callee, call_arguments(lines, i)))
            for m in re.finditer(r"\(call_indirect (?:\$\S+ )?\(type " + NAME + r"\)", line):
                funcs[current]["indirect"].add(m.group(1))
    for name in exported & funcs.keys():
        funcs[name]["exported"] = True
    return types, imports, funcs, table, taken


def invoke_index(lines, i):
    """Whether line i is the table index that an invoke_* call names."""
    return i > 0 and re.search(r"\(call \$invoke_\w+$", lines[i - 1]) is not None


def given_callees(name, param, funcs, table):
    """The functions that the callers of `name` give as its table index `param`, or None when one
    of them computes it, `name` changes it, or none calls it here (it may be called through the
    table or from JavaScript with any)."""
    f = funcs[name]
    if param >= f["params"] or param in f["changed"] or f.get("exported") or name in table.values():
        return None
    callees = set()
    for caller in funcs.values():
        for callee, arguments in caller["given"]:
            if callee != name:
                continue
            const = re.match(r"\(i32\.const (\d+)\)$", arguments[param]) if param < len(arguments) else None
            if not const or int(const.group(1)) not in table:
                return None
            callees.add(table[int(const.group(1))])
    return callees or None


def waiting_functions(types, imports, funcs, table, taken, waiting_imports):
    in_table = {}  # what a computed call of each type can reach
    for index, name in table.items():
        if name in funcs and index in taken:
            in_table.setdefault(funcs[name]["sig"], set()).add(name)
    # The targets each function can reach, as names; a type's targets stand for its indirect calls.
    targets = {}
    for name, f in funcs.items():
        reach = set(f["calls"])
        for t in f["indirect"]:
            reach |= in_table.get(types[t], set())
        for invoke, index in f["invokes"]:
            given = given_callees(name, index[1], funcs, table) if isinstance(index, tuple) else None
            if given is not None:
                reach |= given
            elif isinstance(index, int) and index in table:
                reach.add(table[index])
            else:
                params, result = imports[invoke]
                reach |= in_table.get((" ".join(params.split()[1:]), result), set())
        targets[name] = reach
    waiting = {n for n in imports if n in waiting_imports}
    if not waiting & waiting_imports - LIBRARY_WAITS:
        raise SystemExit("asyncify_only_list: the module imports none of its own waits")
    callers = {}
    for name, reach in targets.items():
        for t in reach:
            callers.setdefault(t, set()).add(name)
    todo = list(waiting)
    while todo:
        for caller in callers.get(todo.pop(), ()):
            if caller not in waiting:
                waiting.add(caller)
                todo.append(caller)
    return sorted(n for n in waiting if n in funcs)


def main(args):
    if len(args) != 3:
        print("usage: asyncify_only_list.py MODULE.wat MODULE.js OUT.txt", file=sys.stderr)
        return 2
    with open(args[1], encoding="utf-8") as f:
        own_waits = set(re.findall(r"__asyncjs__(\w+)", f.read()))
    module = read_module(args[0])
    all_names = frozenset(unescape(n) for n in module[2]) | frozenset(unescape(n) for n in module[1])
    names = waiting_functions(*module, own_waits | LIBRARY_WAITS)
    with open(args[2], "w", encoding="utf-8") as f:
        f.write("\n".join(sorted({list_entry(n, all_names) for n in names})) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

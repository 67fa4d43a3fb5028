// A solution's text as the page reads it, and what it shows of a run: pure
// functions, a classic script in check/ (globalThis.Source) and a module
// under Node (web/test/source.test.js).
//   decode(bytes)          a file's text: UTF-8, else CP949 (EUC-KR), as
//                          Windows' Korean editors save it
//   guess(text)            the language of a text pasted: ".c", ".cpp", ".py" or null
//   difference(a, b)       where two outputs first differ, token by token, as
//                          check compares them (case aside)
//   cut(text, most)        a text's long lines cut, each saying how long it was
(function (root) {
  "use strict";

  // {text, encoding}: "utf-8" (a byte-order mark dropped), "euc-kr" where the
  // bytes are not UTF-8 and are CP949 (TextDecoder's "euc-kr" is Windows'
  // code page 949, its superset), else UTF-8 with U+FFFD for the bad bytes.
  function decode(bytes) {
    try {
      return { text: new TextDecoder("utf-8", { fatal: true }).decode(bytes), encoding: "utf-8" };
    } catch (e) {
      try {
        return { text: new TextDecoder("euc-kr", { fatal: true }).decode(bytes), encoding: "euc-kr" };
      } catch (e2) {
        return { text: new TextDecoder("utf-8").decode(bytes), encoding: "binary" };
      }
    }
  }

  // The text without its comments and strings, so that a word in one is not taken for code.
  const code = (src) => src.replace(/\/\/[^\n]*|\/\*[\s\S]*?\*\/|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'/g, " ");

  // C, C++ or Python, by what only each has; null where nothing tells.
  function guess(text) {
    const t = code(text);
    const pyLines = (text.match(/^(?:def |import |from \S+ import |print\(|for .* in .*:$|if .*:$|while .*:$)/gm) || []).length;
    if (!/#\s*include\b|[{};]\s*$/m.test(t) && pyLines) return ".py";
    if (/#\s*include\s*<(?:iostream|bits\/stdc\+\+\.h|vector|map|set|string|algorithm|unordered_map|cstdio|cstdlib|cmath|queue|utility|numeric|sstream|fstream|iomanip)>/.test(t) ||
        /\b(?:using\s+namespace|std::|cin\s*>>|cout\s*<<|template\s*<|class\s+\w+\s*[:{]|nullptr|bool\s+\w+\s*=\s*(?:true|false))/.test(t))
      return ".cpp";
    if (/#\s*include\s*<[\w/]+\.h>/.test(t) || /\b(?:scanf|printf|malloc)\s*\(/.test(t)) return ".c";
    if (pyLines) return ".py";
    return null;
  }

  // The tokens of a text, each {text, at}: where it starts in the text.
  function tokens(text) {
    const out = [];
    for (const m of text.matchAll(/\S+/g)) out.push({ text: m[0], at: m.index });
    return out;
  }

  // Where `got` first differs from `want`, as check compares them (their
  // tokens, case aside): {index, at, length} of got's token there (at
  // got.length where got has fewer tokens), or null where they are the same.
  function difference(want, got) {
    const a = tokens(want), b = tokens(got);
    for (let i = 0; i < Math.max(a.length, b.length); i++) {
      if (i >= b.length) return { index: i, at: got.length, length: 0 };
      if (i >= a.length || a[i].text.toLowerCase() !== b[i].text.toLowerCase())
        return { index: i, at: b[i].at, length: b[i].text.length };
    }
    return null;
  }

  // A text with each line longer than `most` characters cut there, and
  // `more(n)` (the count of the rest, as the caller says it) put after it.
  function cut(text, most, more) {
    if (text.length <= most) return text;
    return text.split("\n").map((l) => (l.length > most ? l.slice(0, most) + more(l.length - most) : l)).join("\n");
  }

  const Source = { decode, guess, difference, cut };
  if (typeof module === "object" && module.exports) module.exports = Source;
  else root.Source = Source;
})(globalThis);

// A link to an instance in tally.html: its fragment is #in=, then the
// instance's bytes, each as itself where it is a letter, a digit or one of
// - . _ ~, else as %XX; read back, %XX is a byte and any other character
// stands for its UTF-8 bytes (so that "+" is a plus sign and a link typed
// with its text as it is still opens). Options follow, each after &:
// gcd=std|signed|lines|axes, lang=en|ko.
// A shared part (web/shared/): a classic script in tally.html and in check/,
// an import for its side effect in a worker (globalThis.Link), a module in Node.
(function (root) {
  "use strict";
  const UNRESERVED = /[A-Za-z0-9\-._~]/;

  function encode(bytes) {
    let s = "";
    for (const c of bytes) {
      const ch = String.fromCharCode(c);
      s += UNRESERVED.test(ch) ? ch : "%" + c.toString(16).toUpperCase().padStart(2, "0");
    }
    return s;
  }

  function decode(s) {
    const enc = new TextEncoder(), out = [];
    for (let i = 0; i < s.length; ++i) {
      const h = s.slice(i + 1, i + 3);
      if (s[i] === "%" && /^[0-9A-Fa-f]{2}$/.test(h)) out.push(parseInt(h, 16)), (i += 2);
      else {
        const cp = s.codePointAt(i);
        out.push(...enc.encode(String.fromCodePoint(cp)));
        if (cp > 0xffff) ++i;
      }
    }
    return new Uint8Array(out);
  }

  // A fragment ("#in=...&gcd=std", with or without its #) as its parts: {in: "...", gcd: "std"}.
  function parts(fragment) {
    const o = {};
    for (const part of fragment.replace(/^#/, "").split("&")) {
      const i = part.indexOf("=");
      if (i > 0) o[part.slice(0, i)] = part.slice(i + 1);
    }
    return o;
  }

  // The fragment for bytes, with the options given ({gcd: "std", lang: "ko"}; null ones left out).
  function fragment(bytes, options = {}) {
    return "#in=" + encode(bytes) + Object.entries(options).filter(([, v]) => v != null).map(([k, v]) => `&${k}=${v}`).join("");
  }

  const Link = { encode, decode, parts, fragment };
  if (typeof module === "object" && module.exports) module.exports = Link;
  else root.Link = Link;
})(globalThis);

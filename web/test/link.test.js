// web/shared/link.js: a link's bytes, and back.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const Link = require("../shared/link.js");

const bytes = (s) => new TextEncoder().encode(s);

test("each byte as itself where it is unreserved, else as %XX", () => {
  const cases = [
    ["0 0\n2\n0 3\n0 -5\n", "0%200%0A2%0A0%203%0A0%20-5%0A"],
    ["Az09-._~+/%#&=", "Az09-._~%2B%2F%25%23%26%3D"],
    ["점", "%EC%A0%90"],
    ["", ""],
  ];
  for (const [text, link] of cases) {
    assert.equal(Link.encode(bytes(text)), link);
    assert.equal(Link.encode(bytes(text)), encodeURIComponent(text).replace(/[!'()*]/g, (c) => "%" + c.charCodeAt(0).toString(16).toUpperCase()));
    assert.deepEqual(Link.decode(link), bytes(text));
  }
});

test("every byte comes back, UTF-8 or not", () => {
  const all = Uint8Array.from({ length: 256 }, (_, i) => i);
  assert.deepEqual(Link.decode(Link.encode(all)), all);
  const odd = Uint8Array.from([0xff, 0xfe, 0x00, 0xef, 0xbb, 0xbf, 0x0d, 0x0a, 0x0d]);
  assert.deepEqual(Link.decode(Link.encode(odd)), odd);
});

test("read back: a character stands for its UTF-8 bytes, + is a plus sign, a stray % is itself", () => {
  const cases = [
    ["1+2", "1+2"], ["0 0", "0 0"], ["점 😀", "점 😀"], ["%zz%4", "%zz%4"], ["%41%62c", "Abc"], ["%ec%a0%90", "점"],
  ];
  for (const [link, text] of cases) assert.deepEqual(Link.decode(link), bytes(text), link);
});

test("the fragment and its options", () => {
  const b = bytes("0 0\n1\n1 1\n");
  assert.equal(Link.fragment(b), "#in=0%200%0A1%0A1%201%0A");
  assert.equal(Link.fragment(b, { gcd: "std", lang: null }), "#in=0%200%0A1%0A1%201%0A&gcd=std");
  const parts = Link.parts(Link.fragment(b, { gcd: "lines", lang: "ko" }));
  assert.deepEqual(parts, { in: "0%200%0A1%0A1%201%0A", gcd: "lines", lang: "ko" });
  assert.deepEqual(Link.decode(parts.in), b);
  assert.deepEqual(Link.parts("in=1%202&lang=en&junk"), { in: "1%202", lang: "en" });
  assert.deepEqual(Link.parts(""), {});
});

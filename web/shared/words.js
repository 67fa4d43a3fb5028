// The pages' words: problem/tools/words.json, {section: {key: {"en": text,
// "ko": text}}}, each text with its placeholders written {name}. fill is
// model.fill's: {name} becomes String(values[name]), and a placeholder
// without a value is an error; the caller formats each number, so that the
// pages and check fill the same texts alike.
// A shared part (web/shared/): a classic script in tally.html and in check/,
// an import for its side effect in a worker (globalThis.Words), a module in Node.
(function (root) {
  "use strict";
  const PLACEHOLDER = /\{([\p{L}\p{N}_]+)\}/gu;  // Python's \w in a str: letters, digits, _

  function fill(text, values = {}) {
    return text.replace(PLACEHOLDER, (_, name) => {
      if (!Object.prototype.hasOwnProperty.call(values, name)) throw new Error(`no value for {${name}} in ${JSON.stringify(text)}`);
      return String(values[name]);
    });
  }

  // The words of one section in the language that lang() names: w(key, values)
  // is the text filled (a list of texts, each filled, where the word is a list).
  function speaker(section, lang) {
    return (key, values) => {
      const word = section[key];
      if (!word) throw new Error(`no word ${JSON.stringify(key)}`);
      const t = word[lang()];
      return Array.isArray(t) ? t.map((s) => fill(s, values)) : fill(t, values);
    };
  }

  const Words = { fill, speaker };
  if (typeof module === "object" && module.exports) module.exports = Words;
  else root.Words = Words;
})(globalThis);

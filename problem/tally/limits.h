// The limits of the exercise's data, in one place: the generator and the
// validator include this file, and everything else takes them by name from
// `gen --limits`: the build puts each into the statements (@MAX_N@ and the
// rest) and the tests' descriptions, and checks every document that states one.
#pragma once

// The most points an instance holds: 0 <= n <= MAX_N.
const long long MAX_N = 200000;
// Every value is a 32-bit signed int.
const long long MIN_V = -2147483648LL, MAX_V = 2147483647LL;
// Every offset component x - x0, y - y0 lies within +-MAX_OFFSET: gcd takes
// absolute values, and |-2^31| is no int.
const long long MAX_OFFSET = 2147483647LL;

// Right: java.io.StreamTokenizer, which reads each number as a double (exact for every int, -2^31 too), Euclid's gcd, and a HashMap of the key packed in a long.
import java.io.*;
import java.util.*;

public class Tokens {
  static int gcd(int a, int b) {
    if (a == 0 || b == 0) return a + b; // an axis: the other value, with its sign
    a = Math.abs(a);
    b = Math.abs(b);
    while (b != 0) {
      int t = a % b;
      a = b;
      b = t;
    }
    return a;
  }

  static StreamTokenizer in = new StreamTokenizer(new BufferedReader(new InputStreamReader(System.in)));

  static int next() throws IOException {
    in.nextToken();
    return (int) in.nval;
  }

  public static void main(String[] args) throws IOException {
    int x0 = next(), y0 = next(), n = next();
    Map<Long, Integer> count = new HashMap<>();
    int best = 0;
    for (int i = 0; i < n; i++) {
      int dx = next() - x0, dy = next() - y0;
      int g = gcd(dx, dy);
      long key = (long) (dx / g) << 32 | (dy / g & 0xffffffffL);
      best = Math.max(best, count.merge(key, 1, Integer::sum));
    }
    System.out.println(best);
  }
}

// The plain solution in Java: BufferedReader, Euclid's gcd, a HashMap of the key packed in a long.
import java.io.*;
import java.util.*;

public class Plain {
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

  public static void main(String[] args) throws IOException {
    BufferedReader in = new BufferedReader(new InputStreamReader(System.in));
    StringTokenizer st = new StringTokenizer(in.readLine());
    int x0 = Integer.parseInt(st.nextToken()), y0 = Integer.parseInt(st.nextToken());
    int n = Integer.parseInt(in.readLine().trim());
    Map<Long, Integer> count = new HashMap<>();
    int best = 0;
    for (int i = 0; i < n; i++) {
      st = new StringTokenizer(in.readLine());
      int dx = Integer.parseInt(st.nextToken()) - x0, dy = Integer.parseInt(st.nextToken()) - y0;
      int g = gcd(dx, dy);
      long key = (long) (dx / g) << 32 | (dy / g & 0xffffffffL);
      best = Math.max(best, count.merge(key, 1, Integer::sum));
    }
    System.out.println(best);
  }
}

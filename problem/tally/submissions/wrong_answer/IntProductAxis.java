// Wrong: a point taken for one on an axis where dx * dy == 0 in int, which wraps to 0 where the product is a multiple of 2^32, as for (65536, 65536): such a point is divided by dx + dy.
import java.io.*;
import java.util.*;

public class IntProductAxis {
  static int gcd(int a, int b) {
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
      int g = dx * dy == 0 ? dx + dy : gcd(dx, dy); // on an axis: the other component, with its sign
      long key = (long) (dx / g) << 32 | (dy / g & 0xffffffffL);
      best = Math.max(best, count.merge(key, 1, Integer::sum));
    }
    System.out.println(best);
  }
}

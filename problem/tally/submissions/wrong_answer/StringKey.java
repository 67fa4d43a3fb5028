// Wrong: the key as a string of its two numbers with nothing between them, "" + dx + dy: (1, 12) and (11, 2) are both "112".
import java.io.*;
import java.util.*;

public class StringKey {
  static int gcd(int a, int b) {
    if (a == 0 || b == 0) return a + b;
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
    Map<String, Integer> count = new HashMap<>();
    int best = 0;
    for (int i = 0; i < n; i++) {
      st = new StringTokenizer(in.readLine());
      int dx = Integer.parseInt(st.nextToken()) - x0, dy = Integer.parseInt(st.nextToken()) - y0;
      int g = gcd(dx, dy);
      String key = "" + dx / g + dy / g;
      int c = count.merge(key, 1, Integer::sum);
      best = Math.max(best, c);
    }
    System.out.println(best);
  }
}

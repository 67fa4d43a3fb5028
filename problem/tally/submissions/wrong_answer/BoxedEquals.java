// Wrong: the keys sorted as Integer pairs, and neighbours compared with ==, which compares the boxes: equal values share a box only within -128..127.
import java.io.*;
import java.util.*;

public class BoxedEquals {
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
    Integer[][] keys = new Integer[n][];
    for (int i = 0; i < n; i++) {
      st = new StringTokenizer(in.readLine());
      int dx = Integer.parseInt(st.nextToken()) - x0, dy = Integer.parseInt(st.nextToken()) - y0;
      int g = gcd(dx, dy);
      keys[i] = new Integer[] {dx / g, dy / g};
    }
    Arrays.sort(keys, (a, b) -> a[0].equals(b[0]) ? a[1].compareTo(b[1]) : a[0].compareTo(b[0]));
    int best = 0;
    for (int i = 0, j; i < n; i = j) {
      for (j = i + 1; j < n && keys[j][0] == keys[i][0] && keys[j][1] == keys[i][1]; j++) {}
      best = Math.max(best, j - i);
    }
    System.out.println(best);
  }
}

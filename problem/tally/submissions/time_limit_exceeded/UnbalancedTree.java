// Too slow: a binary search tree of keys that is never balanced: keys in increasing or decreasing order make it a list, quadratic.
import java.io.*;
import java.util.*;

public class UnbalancedTree {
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

  static class Node {
    final long key;
    int count = 1;
    Node left, right;

    Node(long key) {
      this.key = key;
    }
  }

  public static void main(String[] args) throws IOException {
    BufferedReader in = new BufferedReader(new InputStreamReader(System.in));
    StringTokenizer st = new StringTokenizer(in.readLine());
    int x0 = Integer.parseInt(st.nextToken()), y0 = Integer.parseInt(st.nextToken());
    int n = Integer.parseInt(in.readLine().trim());
    Node root = null;
    int best = 0;
    for (int i = 0; i < n; i++) {
      st = new StringTokenizer(in.readLine());
      int dx = Integer.parseInt(st.nextToken()) - x0, dy = Integer.parseInt(st.nextToken()) - y0;
      int g = gcd(dx, dy);
      long key = (long) (dx / g) << 32 | (dy / g & 0xffffffffL);
      if (root == null) {
        root = new Node(key);
        best = Math.max(best, 1);
        continue;
      }
      for (Node t = root; ; ) {
        if (key == t.key) {
          best = Math.max(best, ++t.count);
          break;
        }
        Node next = key < t.key ? t.left : t.right;
        if (next == null) {
          if (key < t.key) t.left = new Node(key);
          else t.right = new Node(key);
          best = Math.max(best, 1);
          break;
        }
        t = next;
      }
    }
    System.out.println(best);
  }
}

// timeit INPUT PROGRAM: runs PROGRAM once with INPUT as standard input and its
// output discarded; prints "WALL_SECONDS PEAK_RSS_KIB" of that process.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fputs("usage: timeit INPUT PROGRAM [ARGS...]\n", stderr);
    return 2;
  }
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid < 0) return std::perror("timeit: fork"), 1;
  if (pid == 0) {
    int in = open(argv[1], O_RDONLY), out = open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) _exit(126);
    execv(argv[2], argv + 2);
    _exit(127);
  }
  int st;
  rusage ru;
  if (wait4(pid, &st, 0, &ru) < 0) return std::perror("timeit: wait4"), 1;
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) {
    std::fprintf(stderr, "timeit: %s failed on %s\n", argv[2], argv[1]);
    return 1;
  }
  std::printf("%.4f %ld\n", s, ru.ru_maxrss);
  return std::fclose(stdout) == 0 ? 0 : 1;
}

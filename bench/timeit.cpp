// timeit [-p] INPUT PROGRAM: runs PROGRAM once with INPUT as standard input
// (with -p, through a pipe that another process fills from INPUT, as `cat
// INPUT | PROGRAM` does) and its output discarded; prints "WALL_SECONDS
// PEAK_RSS_KIB" of that process.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char **argv) {
  bool piped = argc > 1 && std::strcmp(argv[1], "-p") == 0;
  argv += piped, argc -= piped;
  if (argc < 3) {
    std::fputs("usage: timeit [-p] INPUT PROGRAM [ARGS...]\n", stderr);
    return 2;
  }
  int in = open(argv[1], O_RDONLY), fd[2] = {-1, -1};
  if (in < 0) return std::perror(argv[1]), 1;
  signal(SIGPIPE, SIG_IGN);
  pid_t writer = -1;
  if (piped) {
    if (pipe(fd)) return std::perror("timeit: pipe"), 1;
    if ((writer = fork()) < 0) return std::perror("timeit: fork"), 1;
    if (writer == 0) {  // cat INPUT
      close(fd[0]);
      static char buf[1 << 16];
      for (ssize_t n; (n = read(in, buf, sizeof buf)) > 0;)
        for (ssize_t k = 0, w; k < n; k += w)
          if ((w = write(fd[1], buf + k, n - k)) <= 0) _exit(0);
      _exit(0);
    }
    close(fd[1]);
    close(in);
    in = fd[0];
  }
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid < 0) return std::perror("timeit: fork"), 1;
  if (pid == 0) {
    int out = open("/dev/null", O_WRONLY);
    if (out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) _exit(126);
    execv(argv[2], argv + 2);
    _exit(127);
  }
  close(in);
  int st;
  rusage ru;
  if (wait4(pid, &st, 0, &ru) < 0) return std::perror("timeit: wait4"), 1;
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (writer > 0) kill(writer, SIGKILL), waitpid(writer, nullptr, 0);
  if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) {
    std::fprintf(stderr, "timeit: %s failed on %s\n", argv[2], argv[1]);
    return 1;
  }
  std::printf("%.4f %ld\n", s, ru.ru_maxrss);
  return std::fclose(stdout) == 0 ? 0 : 1;
}

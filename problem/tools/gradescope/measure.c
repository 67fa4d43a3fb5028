/* measure FD PROGRAM [ARG...]: runs PROGRAM as its child, writes the child's
   peak resident memory (ru_maxrss, in KiB) and a line break to the file
   descriptor FD once the child ends, and then ends as the child ended: with
   its exit status, or by its signal.

   The autograder runs each solution through it, because a process counts in
   its peak the memory that it held before it ran its program: a child of the
   grader would count the grader's own (some 20 MiB of Python) as the
   solution's. A child of this small program counts a few hundred KiB of it. */
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv) {
  if (argc < 3) {
    fputs("usage: measure FD PROGRAM [ARG...]\n", stderr);
    return 125;
  }
  int fd = atoi(argv[1]);
  pid_t pid = fork();
  if (pid < 0) {
    perror("measure: fork");
    return 125;
  }
  if (pid == 0) {
    close(fd);  // the solution never holds it
    execvp(argv[2], argv + 2);
    perror(argv[2]);
    _exit(127);
  }
  int status;
  struct rusage used;
  while (wait4(pid, &status, 0, &used) < 0) {
    if (errno != EINTR) return 125;
  }
  dprintf(fd, "%ld\n", used.ru_maxrss);
  close(fd);
  if (WIFSIGNALED(status)) {
    int sig = WTERMSIG(status);
    struct rlimit none = {0, 0};
    setrlimit(RLIMIT_CORE, &none);
    signal(sig, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, NULL);
    raise(sig);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 125;
}

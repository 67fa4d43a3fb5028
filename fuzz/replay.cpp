// replay TALLY... < list: runs each TALLY on every input file named in the
// list (one path a line), from the file and again through a pipe in random
// pieces, the writer held open where the input is a valid instance whose
// last value is ended by a byte (so that the answer needs no end of input), and
// checks each result against the model of the test suite. Prints each
// disagreement, then "replayed N, disagree D"; exit status 1 when D > 0.
#include <signal.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "../tests/model.h"

int main(int argc, char **argv) {
  if (argc < 2) {
    std::cerr << "usage: replay TALLY... < list of input files\n";
    return 2;
  }
  char tmp[] = "/tmp/tally-replay-XXXXXX";
  if (!mkdtemp(tmp)) return 2;
  signal(SIGPIPE, SIG_IGN);  // a rejection may close the pipe under a write
  const std::string out = std::string(tmp) + "/out", err = std::string(tmp) + "/err";
  long replayed = 0, disagree = 0;
  for (std::string path; std::getline(std::cin, path);) {
    const std::string in = model::slurp(path);
    model::Expect want = model::expected(in);
    for (int b = 1; b < argc; ++b) {
      model::Result got = model::run({argv[b]}, path, out, err);
      std::string d = model::differs(got, want);
      if (!d.empty()) std::cout << path << ": " << argv[b] << ": " << d << "\n", ++disagree;
      got = model::runPipe({argv[b]}, in, want.early, unsigned(replayed), out, err);
      d = model::differs(got, want);
      if (!d.empty()) std::cout << path << ": " << argv[b] << " (pipe): " << d << "\n", ++disagree;
    }
    ++replayed;
  }
  std::remove(out.c_str()), std::remove(err.c_str()), rmdir(tmp);
  std::cout << "replayed " << replayed << ", disagree " << disagree << "\n";
  return disagree ? 1 : 0;
}

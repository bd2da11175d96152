/*
 * Turns an Environment into a harness command, with TZ as the first entry and the extra ones after
 * it, and runs it.
 */
#include "run.h"

namespace menu_test {

harness::Command Environment::command(const std::string& program) const {
  harness::Command c{.argv = {program}, .env = {"TZ=" + zone}, .preload = preload, .clock = clock};
  c.env.insert(c.env.end(), extra.begin(), extra.end());
  return c;
}

Outcome run(const std::string& program, const std::string& input, const Environment& environment) {
  return harness::run(environment.command(program), input);
}

}  // namespace menu_test

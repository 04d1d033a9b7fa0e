// Returns the toolkit and the plot to the state they start a process in, between tests.
#ifndef TESTS_SIM_TOOLKIT_RESET_H
#define TESTS_SIM_TOOLKIT_RESET_H

namespace sim {

// Frees every slider record and resets the toolkit's and the plot's state to their initial values.
void resetToolkit();

}  // namespace sim

#endif  // TESTS_SIM_TOOLKIT_RESET_H

#include "commands/RunLabel24Command.h"

#include "commands/RunBookkeepingCommand.h"

void RunLabel24Command(BookkeepingPage& page, int index) {
    if (index >= 6 && index <= 13)
        RunBookkeepingCommand(page, index - 6);
    else if (index == 27)
        RunBookkeepingCommand(page, 8);
}

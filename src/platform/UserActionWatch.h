#pragma once

// Marks the beginning of each user action (BeginUserAction) at every press of a mouse button or a key
// anywhere in the program, except in a box or a dialog the program asks through MessageService:
// answering it is part of the action that asked. Installed once, on the running application.
void WatchUserActions();

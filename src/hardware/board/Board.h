#pragma once

namespace zavvo {

/// Lets games hold a board.
void RegisterBoardBehavior();

/// Gives the open scene the board's status button and its panels. Without them a board never connects.
void AddBoardPanels();

} // namespace zavvo

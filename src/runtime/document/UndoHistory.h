#pragma once

#include <string>
#include <vector>

namespace zavvo {

/// Whole project documents, oldest first and compressed, with a mark at the one that is shown.
class UndoHistory {
public:
    /// Drops what could be redone and appends the document. A document that differs from the current one only in its
    /// timestamp and its page, its first and last members, is no step, and gives false; its page replaces the current
    /// one's.
    bool Record(const std::string& document);
    void Clear();

    bool CanUndo() const { return currentStateIndex > 0; }
    bool CanRedo() const { return currentStateIndex + 1 < savedStates.size(); }
    /// Both move the mark and give the document there. Ask `CanUndo` or `CanRedo` first.
    std::string Undo() { return MoveTo(currentStateIndex - 1); }
    std::string Redo() { return MoveTo(currentStateIndex + 1); }

    std::size_t Count() const { return savedStates.size(); }
    std::size_t Bytes() const;

private:
    std::string MoveTo(std::size_t index);

    std::vector<std::string> savedStates;
    std::size_t currentStateIndex = 0;
    std::string current;
};

} // namespace zavvo

#pragma once

#include "runtime/document/records/ApiDataZavvoHeader.h"
#include "runtime/ports/DropPort.h"

/// All that the stage and its toolbar ask of the editor's panels.
namespace zavvo::EditorPanels {

void ShowInspector(ZSceneObject& object);
void HideInspector();
/// Rebuilds the inspector's panel of that kind after a drop on `object`, if that panel is shown.
void RefreshAfterDrop(DropPort::Kind kind, ZSceneObject& object);

void ToggleGlobalInspector();
void HideGlobalInspector();

void ShowEventEditor();
/// These two are for the document, which says whether the event editor is open.
bool IsEventEditorOpen();
void SetEventEditorOpen(bool open);

void ShowSettings();
void CloseSettings();
bool IsProjectSaved();
/// What the project is called, or will be called once saved; empty while it has no name.
QString ProjectName();
/// Gives the header the name and description that the project panel holds, once it has read them.
void NameProject(ApiDataZavvoHeader& header);
void SaveProject();
/// Leaves the editor, offering to save first.
void ShowHome();

/// The board's connection panel stays in front of a running game.
void SetBoardPanelOnTop(bool onTop);

} // namespace zavvo::EditorPanels

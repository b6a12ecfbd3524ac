#pragma once

#include "editor/project/CoverShot.h"
#include "runtime/document/records/ApiDataZavvo.h"
#include "runtime/infra/Singletons.h"
#include "services/api/UserData.h"
#include "ui/widgets/ToggleState.h"

namespace zavvo {

class AudioManager;

class WindowManager;

/// The window "SettingsPanel": the project's title, description and cover, and the one road by which a project leaves
/// the editor, to the server or, without a connection, to this device. It works whether the window is open or not.
class SettingsManagerUI final : public QObject, public LocalSingletonBehaviour<SettingsManagerUI> {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title NOTIFY textChanged)
    Q_PROPERTY(QString description MEMBER description NOTIFY textChanged)
    Q_PROPERTY(zavvo::CoverShot* cover READ Cover CONSTANT)
    Q_PROPERTY(zavvo::ToggleState* gridToggle MEMBER gridToggle CONSTANT)
    Q_PROPERTY(bool isSaving MEMBER isSaving NOTIFY changed)
    Q_PROPERTY(bool isSaved MEMBER isSaved NOTIFY changed)
    Q_PROPERTY(bool online READ IsOnline NOTIFY changed)
    Q_PROPERTY(bool hasScores READ HasScores NOTIFY changed)
    Q_PROPERTY(bool canExport READ CanExport CONSTANT)

    UserData& user = UserData::I();
    Service<WindowManager> windows;
    Service<AudioManager> audio;

public:
    /// Runs once, when the save has ended or could not begin.
    using SaveCallback = std::function<void(bool saved)>;

    /// With the prompts that offer to save.
    static void AddToScene();

    /// Opens the log-in window, and answers true, when the server is there but nobody is signed in.
    static bool AskToLogIn();

    void Show();
    Q_INVOKABLE void Close();

    Q_INVOKABLE void OnSaveClick();
    /// Stops a running game first. While a save runs, no second one starts.
    void OnSave(SaveCallback callback = {});
    Q_INVOKABLE void OnPublish();
    Q_INVOKABLE void OnExportClick();
    Q_INVOKABLE void ShowResetLeaderboardPanel();

    /// Leaves for the feed, at once if everything is saved and otherwise by way of "HomePanel".
    void ShowHome();
    void ReturnToDSC();

    /// A save has finished since the panel was last shown.
    bool IsSaved() const { return isSaved; }
    /// The name that saving gives the project, as a remix's new one; empty while it has none.
    QString Name() const;
    /// Gives the header the title and description as they stand, once they have been read from the project.
    void NameProject(ApiDataZavvoHeader& header) const;
    bool IsSaving() const { return isSaving; }
    CoverShot* Cover() const { return cover; }

signals:
    void changed();
    void textChanged();

private:
    void DoAwake() override;
    void ReadCurrentProject();

    static bool IsOnline();
    static bool HasScores();
    static bool CanExport();

    void Save();
    ApiDataZavvo MakeRecord();
    void CheckLeaderboard();
    void SaveOnDevice(ApiDataZavvo project);
    void Upload(const ApiDataZavvo& project, int triesLeft);
    /// The first save of a new project has stored its cover, and may make the project although no answer comes.
    void KeepFirstSave(ApiDataZavvo first, const std::string& coverUrl);
    /// Keeps on this computer what a server with a full disk refused, as a save made offline, and says so.
    void KeepWhileServerIsFull(ApiDataZavvo project);
    void Uploaded(const ApiDataZavvo& project, const ApiDataZavvoHeader& sent);
    void Saved(const ApiDataZavvo& project);
    void Failed(const char* messageKey);
    /// The server has refused the user's token: opens the log-in window, and saves again once it has signed someone in.
    void SignInToSave();
    /// Everything that a save stores, to compare with what an earlier one stored.
    std::string Contents() const;

    /// Empty while their placeholders show.
    QString title;
    QString description;
    /// It lives beside the window, and so also keeps time while that is closed and runs no tasks.
    Handle<CoverShot> cover;
    ToggleState* gridToggle = new ToggleState(this);
    SaveCallback saveCallback;
    /// As they were when the last save began.
    std::string savedContents;
    /// A new project's first save, as it was sent with the cover that it stored, while no answer to it has come. The
    /// server may have made the project all the same, and knows it again when the same save comes once more: so the
    /// next save sends it first, and then its own changes over the project that it names. The device keeps it too, at
    /// the temporary address that the project has taken meanwhile.
    std::optional<ApiDataZavvo> firstSave;
    /// The project was saved elsewhere since it was opened, and this save has become a new project.
    bool keptApart = false;
    /// Set when the server has said that its disk is full, for the save under way.
    bool serverFull = false;
    /// `saveCallback` came during a save that lacks the latest changes, and waits for another.
    bool joinedLate = false;
    /// The title and description have been read from the current project, and stand for it.
    bool textRead = false;
    bool isSaving = false;
    bool isPublish = false;
    bool isSaved = false;
};

} // namespace zavvo

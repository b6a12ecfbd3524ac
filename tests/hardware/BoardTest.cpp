/*
 * Plays the board object, its connection panels and its sentences against a simulated serial port,
 * from picking a device to losing it. A test plugs in either the simulated chip, which can be
 * flashed, or a scripted peer that records the bytes it hears. Run has to be called for time to
 * pass, since it moves the serial side and the game on together. Tests then look at three places:
 * the open windows, the connection's state and the bytes or pins at the far end.
 */
#include "hardware/board/Board.h"

#include "engine/render/SpriteRenderer.h"
#include "hardware/board/ArduinoConnectionManager.h"
#include "hardware/simulation/SimulatedBoard.h"
#include "hardware/simulation/SimulatedSerialSystem.h"
#include "support/GameBuilder.h"
#include "support/LogCapture.h"
#include "support/screen/ScreenTest.h"
#include "ui/dialogs/SharedDialogs.h"
#include "ui/windows/WindowManager.h"

namespace zavvo {
namespace {

using namespace std::chrono_literals;
using enum ArduinoConnectionManager::ArduinoState;

/// What must outlive the engine.
struct Bench {
    // Members are destroyed in reverse order, so the serial system goes before the devices plugged
    // into it, and the log goes last.
    LogCapture log;
    SimulatedBoard chip;
    SerialPeer peer;
    SimulatedSerialSystem serial;
};

/// A game with a board object, whose device picker has just opened.
struct Board : Bench, ScreenTest, GameBuilder {
    // The behaviour has to be registered before the object whose definition names it is added. The
    // closing snapshot is the state that a later Undo goes back to.
    Board() : GameBuilder(Mode::Editor) {
        RegisterBoardBehavior();
        AddSharedDialogs();
        AddBoardPanels();
        Scene().AddObjectToWorldFromDef({"board", "Arduino UNO", "ZArduinoBehavior", "guielement"}, {0, 0});
        Snapshot();
    }
    // This checks each test for logged errors, including those that provoke a failure on purpose:
    // such failures may be logged, but not as errors. It runs before the bases are torn down, so
    // it does not see what they log while going.
    ~Board() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    static ZBehavior& Uno() { return *Find("Arduino UNO").GetBehaviorByClassName("ZArduinoBehavior"); }
    static auto State() { return ArduinoConnectionManager::I().State(); }
    static bool IsOpen(std::string_view window) { return WindowManager::I().IsOpen(window); }

    void Run(float seconds) {
        // Thirty frames make a second, and a started frame counts as a whole one. The serial side
        // goes first, so the game's step can already read what arrived in that frame.
        for (int frame = 0; frame < seconds * 30; ++frame) {
            serial.Run(33333us);
            GameBuilder::Step();
        }
        ui.Step();
    }

    // The device picker must be open, because the click goes to its entry. The run of 1.5 seconds
    // gives the picker time to list the device, and the second after the click lets the connection
    // start.
    void Pick(SerialPeer& device) {
        serial.Plug("ttyACM0", device);
        Run(1.5f);
        ui.Shot("board-picker");
        ui.Click("ArduinoDevicePicker/device");
        Run(1);
    }

    /// Presses the panel's button that sets the board up, then runs frame by frame while the upload panel shows how far
    /// the upload is, and returns the shares that it showed, one a frame.
    std::vector<double> Upload(const QString& panel, const QString& shot) {
        ui.Click(panel + "/upload");
        // The panel may take up to a second to appear. The loop after it gives up after a minute,
        // so a stuck upload ends in a failed check and not in an endless test.
        for (int frame = 0; frame < 30 && !ui.Shows("ArduinoUploadPanel/progress"); ++frame)
            Run(1 / 30.f);
        std::vector<double> shown;
        for (int frame = 0; frame < 30 * 60 && ui.Shows("ArduinoUploadPanel/progress"); ++frame) {
            shown.push_back(ui.Get("ArduinoUploadPanel/progress").property("value").toDouble());
            if (shown.size() == 40)
                ui.Shot(shot);
            Run(1 / 30.f);
        }
        return shown;
    }

    /// Connects to a device that answers only the questions about its version and its pins.
    void ConnectToPeer(const std::string& version, int pins) {
        // The version and the pin count are captured by copy, because the peer goes on answering
        // after this method has returned. A pin is reported as one group of three bytes, so 20
        // pins give twenty groups.
        peer.onReceive = [=, this](const Bytes& message) {
            if (message == FromHex("F9"))
                peer.Say("F9" + version);
            if (message == FromHex("F0 6B F7"))
                peer.Say(fmt::format("F06C{}F7", fmt::join(std::vector<std::string>(pins, "01017F"), "")));
        };
        Pick(peer);
        Run(11);
        // Drops the bytes of the connecting itself, so that later checks see just what the test
        // caused.
        peer.TakeHeard();
    }
};

TEST_F(Board, ABlankBoardIsFlashedWhileTheWindowShowsHowFarThenComesOnlineAndObeysSentences) {
    Pick(chip);
    EXPECT_EQ(State(), Connecting);
    ui.Shot("board-wait");
    // Some three seconds of the board's time, in which the window goes on drawing.
    const std::vector<double> shown = Upload("ArduinoWaitPanel", "board-uploading");
    // One share is taken per frame, so 60 of them mean that the window was drawn for at least two
    // seconds of the upload.
    EXPECT_GE(shown.size(), 60);
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_TRUE(std::ranges::any_of(shown, [](double share) { return share > 0.3 && share < 0.7; }));
    EXPECT_FALSE(IsOpen("MessagePanel"));
    EXPECT_TRUE(IsOpen("ArduinoDevicePicker"));
    // The upload ends back at the picker and not in a connection, so the board, now flashed, has
    // to be picked again.
    Pick(chip);
    Run(12);
    ASSERT_EQ(State(), Online);
    for (const char* window : {"ArduinoWaitPanel", "ArduinoUploadPanel", "ArduinoCompabilityPanel", "MessagePanel"})
        EXPECT_FALSE(IsOpen(window)) << window;

    When(Uno(), "IsConnected").Do(Uno(), "SetModePin16", "ANALOG").Do(Uno(), "SetModePin2", "INPUT");
    When(System(), "KeyDown", KeyCode::Space).Do(Uno(), "SetPin13", "HIGH");
    // Analog input 2 is pin 16, set to analog by the first sentence. On a ten-bit scale of 5
    // volts, 2 volts read about 409 and 3 volts about 614, so the limit of 500 lies between the
    // two voltages set below.
    When(Uno(), "AnalogGreaterThan2", 500.f).Do(Uno(), "SetPin12", "HIGH");
    When(Uno(), "GetPin2", "HIGH").Do(Uno(), "SetPin8", "HIGH");
    const auto lit = [&] {
        Run(0.5f);
        return std::array{chip.IsDrivenHigh(13), chip.IsDrivenHigh(12), chip.IsDrivenHigh(8)};
    };
    chip.SetInput(2, false);
    chip.SetVoltage(2, 2);
    Play();
    EXPECT_EQ(lit(), (std::array{false, false, false}));
    Tap(KeyCode::Space);
    EXPECT_EQ(lit(), (std::array{true, false, false}));
    chip.SetVoltage(2, 3);
    EXPECT_EQ(lit(), (std::array{true, true, false}));
    chip.SetInput(2, true);
    EXPECT_EQ(lit(), (std::array{true, true, true}));
}

TEST_F(Board, ActionsSendTheirMessagesOnceConnected) {
    EXPECT_EQ(Uno().Conditions().size(), 49);
    EXPECT_EQ(Uno().Actions().size(), 96);
    EXPECT_EQ(Uno().Properties().size(), 13);
    Do(Uno(), "SetPin13", "HIGH");
    ConnectToPeer("0205", 20);
    Play();

    struct Row {
        Symbol action;
        Value argument;
        std::string sent;
    };
    // The rows build on each other, so their order matters. Analog values are held between 0 and
    // 255 and sent with the low seven bits first: 300 becomes 255, sent as 7F 01. Pin 6 goes from
    // 100 up by half to 150 (16 01), down by half to 75 (4B 00), and then to 0, since 75 - 80 is
    // below it. An unknown mode sends no pin mode, and "high" in small letters counts as low.
    const Row rows[] = {
        {"SetModePin13", "OUTPUT", "D1 00 F4 0D 01"},
        {"SetModePin2", "INPUT", "D0 00 F4 02 00 D0 01"},
        {"SetModePin16", "ANALOG", "D2 00 C2 00 F4 10 02 C2 01"},
        {"SetModePin4", "nonsense", "D0 00"},
        {"SetPin7", "high", "90 00 00"},
        {"SetAnalog9", 300.f, "E9 7F 01"},
        {"IncAnalog9", 1e30f, "E9 7F 01"},
        {"SetAnalog6", 100.f, "E6 64 00"},
        {"IncAnalogPercent6", 50.f, "E6 16 01"},
        {"DecAnalogPercent6", 50.f, "E6 4B 00"},
        {"DecAnalog6", 80.f, "E6 00 00"},
    };
    for (const auto& [action, argument, sent] : rows) {
        Do(Uno(), action, argument);
        // Nothing runs between the action and this check, so an action has to write its bytes at
        // once.
        EXPECT_EQ(peer.TakeHeard(), sent) << action.Text();
    }
    EXPECT_TRUE(Ask(Uno(), "PinAnalogEqual9", 255.f));
    EXPECT_FALSE(Ask(Uno(), "PinAnalogLessThan9", 255.f));

    // IsConnected is true once per run, like an event, so a second question gets false until the
    // game is stopped and played again.
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(Ask(Uno(), "IsConnected"));
        EXPECT_FALSE(Ask(Uno(), "IsConnected"));
        EXPECT_FALSE(Uno().GetNode().GetComponentInTree<SpriteRenderer>()->Enabled());
        Stop();
        Play();
    }
}

TEST_F(Board, RunsTheFamilyMembersThatTheEditorDoesNotOfferWhenADocumentNamesThem) {
    When(Uno(), "GetPin12", "HIGH").Do(Uno(), "SetAnalog3", 100.f);
    ConnectToPeer("0205", 20);
    std::string game = Save();
    // The names are exchanged in the saved text, since the editor would not offer the new ones.
    // The assertion comes first because replacing at a position that was not found would throw.
    for (const auto& [offered, unlisted] : {std::pair("GetPin12", "GetPin14"), {"SetAnalog3", "SetAnalog2"}}) {
        ASSERT_NE(game.find(offered), std::string::npos) << offered;
        game.replace(game.find(offered), std::string_view(offered).size(), unlisted);
    }
    Load(game);
    Play();
    Run(0.2f);
    EXPECT_EQ(peer.TakeHeard(), "");
    // The second byte holds the low bits of the port that starts at pin 8: 40 is bit 6, hence pin
    // 14. That fulfils the condition, and the action sends 100, or 64 00, to pin 2.
    peer.Say("91 40 00");
    Run(0.2f);
    EXPECT_THAT(peer.TakeHeard(), testing::StartsWith("E2 64 00"));
    Stop();

    // Pin 14 is high, 15 low, and 19 high.
    peer.Say("91 40 00 92 08 00");
    Run(0.2f);
    peer.TakeHeard();
    // Clock, pin 9, low; data, pin 12; clock high: seven 0 bits, then a 1.
    std::vector<std::string> shifted;
    // The highest bit goes first, so the value 1 sends its single 1 last. In this port's byte,
    // 0x10 is pin 12 and 0x02 is pin 9, so the last bit reads 00, 10, 12.
    for (int bit = 7; bit >= 0; --bit) {
        const int data = bit == 0 ? 0x10 : 0;
        shifted.push_back(fmt::format("91 00 00 91 {:02X} 00 91 {:02X} 00", data, data | 0x02));
    }
    struct Row {
        Symbol method;
        Value argument;
        std::optional<bool> answer;
        std::string sent;
    };
    const Row rows[] = {
        {"GetPin14", "HIGH", true, ""},
        {"GetPin15", "LOW", true, ""},
        {"GetPin19", "HIGH", true, ""},
        {"GetPin19", "LOW", false, ""},
        {"SetAnalog2", 300.f, {}, "E2 7F 01"},
        {"SetAnalog13", 7.f, {}, "ED 07 00"},
        // The other digital pins hold no voltage to start from or compare with.
        {"IncAnalog2", 10.f, {}, ""},
        {"DecAnalog4", 10.f, {}, ""},
        {"IncAnalogPercent7", 50.f, {}, ""},
        {"DecAnalogPercent8", 50.f, {}, ""},
        {"PinAnalogLessThan2", 100.f, false, ""},
        {"PinAnalogEqual12", 0.f, false, ""},
        {"PinAnalogGreaterThan13", -1.f, false, ""},
        {"ShiftOutRight12", 1.f, {}, fmt::format("{}", fmt::join(shifted, " "))},
        // Past the ends of the families.
        {"PinAnalogEqual14", 0.f, {}, ""},
        {"GetPin20", "LOW", {}, ""},
        {"SetPin1", "HIGH", {}, ""},
    };
    for (const auto& [method, argument, answer, sent] : rows) {
        // An empty answer belongs to an action or to a name beyond the ends of a family. A
        // comparison on a pin without a voltage is still a condition, so it answers false.
        EXPECT_EQ(Uno().InvokeMethod(method, argument), answer) << method.Text();
        EXPECT_EQ(peer.TakeHeard(), sent) << method.Text();
    }
    EXPECT_FALSE(Uno().GetProperty("PinVoltage2"));
}

TEST_F(Board, ShowsOnePictureHoweverOftenTheGameRuns) {
    // The list is fetched anew at each use, because a run may add a picture or replace the one
    // there was.
    const auto pictures = [] { return Uno().GetNode().GetComponentsInTree<SpriteRenderer>(); };
    for (int run = 0; run < 3; ++run) {
        Play();
        Run(0.2f);
        EXPECT_FALSE(pictures().at(0)->Enabled());
        Stop();
        Run(0.2f);
    }
    ASSERT_EQ(pictures().size(), 1);
    EXPECT_TRUE(pictures()[0]->Enabled());

    // Where nothing takes the board over, each run starts its set-up again.
    const std::string game = Save();
    // The new scene gets no board panels here, unlike the test that connects by a typed name.
    OpenScene(Mode::Player);
    Load(game);
    for (int run = 0; run < 3; ++run) {
        Play();
        Run(0.2f);
        Stop();
    }
    EXPECT_EQ(pictures().size(), 1);
}

TEST_F(Board, AnOldFirmwareIsOfferedTheUploadAndAFailedOneSaysSoInTheChildsWords) {
    ConnectToPeer("0204", 20);
    ui.Shot("board-upload");
    // No bootloader answers: twenty tries of a second each, in which the window goes on drawing.
    const std::vector<double> shown = Upload("ArduinoUploadPanel", "board-upload-unanswered");
    // Twenty tries of a second at 30 frames each make 600 samples, and the share never leaves 0
    // because no byte of the upload got through.
    ASSERT_GE(shown.size(), 20 * 30);
    EXPECT_EQ(shown.back(), 0);
    ui.Settle();
    ui.Shot("board-upload-failed");
    ASSERT_TRUE(IsOpen("MessagePanel"));
    EXPECT_EQ(ui.TextOf("MessagePanel/title"), "The board is not set up yet");
    EXPECT_EQ(ui.TextOf("MessagePanel/message"), "The board could not be set up. Check its USB cable and try again.");
    // The hint may be hidden or empty, but it must not show the tool's raw words, which belong in
    // the log.
    EXPECT_FALSE(ui.Shows("MessagePanel/hint") && !ui.TextOf("MessagePanel/hint").empty());
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("Unable to establish sync after 20 retries.")));
    EXPECT_FALSE(IsOpen("ArduinoDevicePicker"));
    EXPECT_EQ(State(), Offline);
}

TEST_F(Board, OneWithOtherPinsIsCalledIncompatible) {
    // The version is too old as well, so this also fixes which finding wins: a wrong number of
    // pins is reported before an upload is offered.
    ConnectToPeer("0204", 22);
    EXPECT_TRUE(IsOpen("ArduinoCompabilityPanel"));
    EXPECT_FALSE(IsOpen("ArduinoUploadPanel"));
}

TEST_F(Board, ASilentOneIsGivenUpAfterElevenWaits) {
    Pick(peer);
    // Eleven waits of 20 seconds make 220. Pick has already used one second, so this stops at
    // about 216, and the next run goes on to about 222.
    Run(215);
    EXPECT_TRUE(IsOpen("ArduinoWaitPanel"));
    Run(6);
    EXPECT_FALSE(IsOpen("ArduinoWaitPanel"));
}

TEST_F(Board, APortThatWillNotOpenSaysWhyWithinASecond) {
    serial.Plug("ttyACM0", peer);
    // Holding this handle keeps the port taken. It has to live until the first message has been
    // checked, and resetting it below frees the port for the second cause.
    auto otherProgram = serial.Open({.PortName = "ttyACM0"});
    Pick(peer);
    ui.Shot("board-port-busy");
    EXPECT_TRUE(IsOpen("MessagePanel"));
    EXPECT_EQ(ui.TextOf("MessagePanel/message"), "Another program is using the board. Close it, then try again.");
    EXPECT_EQ(ui.TextOf("MessagePanel/hint"), "Device or resource busy");
    EXPECT_FALSE(IsOpen("ArduinoWaitPanel"));
    EXPECT_EQ(State(), Offline);

    otherProgram.reset();
    serial.Forbid("ttyACM0");
    ui.Click("MessagePanel/ok");
    ui.Settle();
    // The picker does not come back after a failed attempt, so the way to it leads through the
    // status button and the panel for a board that is off.
    ui.Click("boardStatus");
    ui.Settle();
    ui.Click("ArduinoOffPanel/choose");
    Pick(peer);
    ui.Shot("board-port-forbidden");
    EXPECT_THAT(ui.TextOf("MessagePanel/message"), testing::HasSubstr("dialout group"));
    EXPECT_EQ(ui.TextOf("MessagePanel/hint"), "Permission denied");
    EXPECT_EQ(State(), Offline);

    // Nothing goes on trying behind the message.
    ui.Click("MessagePanel/ok");
    Run(25);
    EXPECT_FALSE(IsOpen("MessagePanel"));
    EXPECT_FALSE(IsOpen("ArduinoWaitPanel"));
    EXPECT_EQ(State(), Offline);
}

TEST_F(Board, CancellingOrPullingTheCableEndsTheWait) {
    Pick(peer);
    ui.Click("ArduinoWaitPanel/cancel");
    // Longer than one wait of 20 seconds, so a retry that survived the cancelling would have
    // opened the port again.
    Run(25);
    EXPECT_FALSE(peer.isOpen);
    EXPECT_FALSE(IsOpen("ArduinoWaitPanel"));

    ui.Click("boardStatus");
    ui.Settle();
    ui.Shot("board-off");
    ui.Click("ArduinoOffPanel/choose");
    Pick(peer);
    EXPECT_TRUE(IsOpen("ArduinoWaitPanel"));
    // Pulling the cable leads to a different panel than cancelling does, and the wait has to close
    // without a click.
    serial.Remove("ttyACM0");
    Run(1);
    EXPECT_TRUE(IsOpen("ArduinoDeviceOffPanel"));
    EXPECT_FALSE(IsOpen("ArduinoWaitPanel"));
    EXPECT_EQ(State(), Offline);
}

TEST_F(Board, RemovingTheBoardEndsTheWaitForIt) {
    Pick(peer);
    ASSERT_TRUE(IsOpen("ArduinoWaitPanel"));
    Find("Arduino UNO").GetNode().Destroy();
    // Longer than one wait, after which a wait that went on would connect again.
    Run(25);
    EXPECT_FALSE(IsOpen("ArduinoWaitPanel"));
    EXPECT_FALSE(peer.isOpen);
}

TEST_F(Board, ASavedGameConnectsAgainInAnotherSceneByATypedPortName) {
    When(Uno(), "IsConnected").Do(Uno(), "SetAnalog9", 1.f);
    ConnectToPeer("0205", 20);
    const std::string game = Save();
    OpenScene(Mode::Player);
    // Leaving the scene must close the port, or the new scene would find it taken.
    EXPECT_FALSE(peer.isOpen);

    // The panels belong to the scene and have to be there before the game is loaded and asks for a
    // connection.
    AddBoardPanels();
    Load(game);
    Play();
    ui.Settle();
    ui.Click("typeName");
    ui.Settle();
    ui.Shot("board-type-port");
    ui.Fill("portName", "ttyACM0");
    ui.Click("ArduinoConnectPanel/connect");
    Run(12);
    // The peer is still plugged in and still answers as ConnectToPeer set it up. It has also heard
    // the new connection's questions, so the action's bytes are looked for among them.
    EXPECT_THAT(peer.TakeHeard(), testing::HasSubstr("E9 01 00"));
}

TEST_F(Board, NoArgumentUpsetsIt) {
    ConnectToPeer("0205", 20);
    Play();
    // The arguments cover an empty value, zero, a negative, two numbers far outside the range of a
    // pin and a text that is no number. Methods run one after another on the same board, so a
    // value spoilt by one would be carried into the next.
    for (const Value& argument : {Value(), Value(0.f), Value(-1), Value(1e30f), Value(-3e38f), Value("SERVO")}) {
        for (const ZPropertyTable* methods : {&Uno().Conditions(), &Uno().Actions()}) {
            for (const ZProperty& method : *methods)
                Uno().InvokeMethod(method.propertyName, argument);
        }
        // Checked after each argument: whatever was passed in, the stored voltage has to stay
        // within what a pin can hold.
        EXPECT_THAT(Uno().Get("PinVoltage19").ToFloat(), testing::AllOf(testing::Ge(0), testing::Le(255)));
    }
}

TEST_F(Board, UndoKeepsTheConnectionUntilTheBoardItselfGoes) {
    ConnectToPeer("0205", 20);
    Add("Cat");
    Snapshot();
    // This goes back to the constructor's snapshot, which has the board but not the cat, so the
    // connection has to outlast the scene being restored.
    Undo();
    Run(1);
    ui.Shot("board-online");
    EXPECT_EQ(State(), Online);
    EXPECT_FALSE(IsOpen("ArduinoDevicePicker"));

    // Destroying the board is what ends the connection: the port closes and the status button goes
    // with it.
    Find("Arduino UNO").GetNode().Destroy();
    Run(1);
    EXPECT_FALSE(peer.isOpen);
    EXPECT_FALSE(ui.Shows("boardStatus"));
}

} // namespace
} // namespace zavvo

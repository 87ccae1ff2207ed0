/*
 * Builds the runtime and the window before the loop, which holds references to both, then
 * assembles the game, activates it and runs it until it quits.
 */
#include "app/GameLoop.h"
#include "app/Options.h"
#include "platform/desktop/DesktopDevice.h"
#include "scene/GameScene.h"

int main(int argc, char** argv) {
    return RunProgram("tallowfen", [&] {
        auto options = ReadOptions(argc, argv, "Tallowfen, a mining game");
        // After the help, a normal return makes the exit code 0.
        if (!options) return;
        options->audio = AudioOutput::Kind::SoundCard;
        Runtime runtime(*options);
        Window window(Window::Kind::OnScreen, "Tallowfen", options->screenSize);
        window.SetIcon(Sprite::Load("icon/miner"));
        GameLoop loop(runtime, window);

        Node& game = scene::BuildGame();
        platform::DesktopDevice::Instance->reachesDesktop = true;
        game.SetActive(true);
        loop.Run();
        runtime.Quit();
    });
}

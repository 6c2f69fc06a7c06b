/*
 * Runs a film against a delay of its own length; the delay starts before the picture is made, so a
 * failure there cannot hold back `Ended`.
 */
#include "engine/animation/VideoPlayer.h"

namespace tarnhold {

DESCRIBE(VideoPlayer) {
    FIELDS(_film, _length);
    OPERATIONS(Play, Skip);
}

void VideoPlayer::OnStart() {
    Prepared();
}

void VideoPlayer::Play() {
    if (_screen) _screen->Destroy();
    _playing.Stop();
    _playing = Delay(_length, [this] { Ended(); });
    RunGuarded("a film", [this] { _screen = _film.Instantiate(&Object()); });
}

void VideoPlayer::Skip() {
    if (!_playing.IsRunning()) return;
    _playing.Stop();
    Ended();
}

} // namespace tarnhold

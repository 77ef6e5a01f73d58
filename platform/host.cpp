/*
 * Joins the app to its services and decides, frame by frame, whether the game or a covering ad
 * gets time, input and the screen. Rate dialogs wait here until they are answered.
 */
#include "platform/host.h"

void DialogQueue::show(const RateDialog& dialog) {
  log_.write(LogKind::Dialog, dialog.title + " | " + dialog.message + " | " + dialog.rateCaption + " | " +
                                  dialog.remindCaption + " | " + dialog.declineCaption);
  pending_ = dialog;
}

void DialogQueue::answer(RateAnswer answer) {
  // Emptied before the signal is raised, so a listener may show a new dialog without losing it. An
  // answer with nothing pending does nothing.
  const auto dialog = std::exchange(pending_, std::nullopt);
  if (!dialog) return;
  if (answer == RateAnswer::Rated) services().device.openLink(dialog->link);
  rateCompleted.raise(answer);
}

Host::Host(const Surroundings& surroundings, SceneList scenes, std::uint64_t seed)
    : store(surroundings.dataFolder, surroundings.log),
      pictures(surroundings.log),
      video(surroundings.log),
      ads(surroundings.log, surroundings.interstitials),
      dialogs(surroundings.log),
      app({surroundings.log, store, pictures, surroundings.audio, video, surroundings.device, ads, dialogs},
          std::move(scenes), seed) {}

void Host::frame() {
  // The ads' clock runs even while the game stands still.
  ads.advance(1.0 / app.clock.targetFrameRate);
  if (!ads.coversGame()) app.frame();
}

void Host::send(const PointerEvent& event) {
  // A press that the game has seen ends in the game, even if an ad has come between.
  if (ads.coversGame() && !gameHoldsPointer_) return ads.handle(event, app.input.viewport.toStage(event.pixel));
  // Moves leave the flag alone, so a drag stays with the game until its release.
  if (event.kind != PointerEvent::Kind::Move) gameHoldsPointer_ = event.kind == PointerEvent::Kind::Down;
  app.input.push(event);
}

void Host::send(Key key) {
  if (!ads.coversGame()) {
    app.input.push(key);
  } else if (key == Key::Escape) {
    ads.close();
  }
}

DrawList Host::drawList() {
  DrawList list = ads.coversGame() ? DrawList{} : app.drawList();
  ads.appendTo(list);
  return list;
}

// The fixture's pictures made in code: a caption by its name without a row, one with its row, an icon.
void Build() {
    auto* word = stage::LevelSprite::create("auto_txt", {80, 40});
    auto* done = loader->newSprite("done_txt", "Board", kSheet, nullptr);
    auto* coin = stage::LevelSprite::create("coin_icon", {20, 20});
}

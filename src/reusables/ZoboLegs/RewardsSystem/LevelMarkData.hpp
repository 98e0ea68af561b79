#pragma once

namespace zobolegs {

// The mark of one level of the level table; 0 means no mark yet.
class LevelMarkData {
public:
    LevelMarkData(int domainIndex, int gameIndex, int levelIndex, double mark)
        : mark(mark), domainIndex_(domainIndex), gameIndex_(gameIndex), levelIndex_(levelIndex) {}

    double mark;

    int domainIndex() const { return domainIndex_; }
    int gameIndex() const { return gameIndex_; }
    int levelIndex() const { return levelIndex_; }
    bool isLevel(int domainIndex, int gameIndex, int levelIndex) const {
        return domainIndex_ == domainIndex && gameIndex_ == gameIndex && levelIndex_ == levelIndex;
    }

private:
    int domainIndex_;
    int gameIndex_;
    int levelIndex_;
};

} // namespace zobolegs

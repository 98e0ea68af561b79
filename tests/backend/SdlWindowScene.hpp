#pragma once

#include "runtime/Runtime.hpp"
#include "runtime/backend/sdl/SdlWindow.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/Stage.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace runtime {

// A 1000×700 window of SDL's dummy video driver (the tests' environment) with the software renderer,
// and a stage on the virtual clock to draw into it.
class SdlWindowScene : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = std::make_unique<SdlWindow>(SdlWindow::Settings{true, 1000, 700, true});
    }
    void TearDown() override {
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // A filled rectangle on the stage.
    std::shared_ptr<Shape> rect(double x, double y, double w, double h, Color color, double alpha = 1) {
        auto shape = Shape::create();
        shape->graphics().beginFill(color, alpha);
        shape->graphics().drawRect(x, y, w, h);
        shape->graphics().endFill();
        runtime_.stage().addChild(shape);
        return shape;
    }

    Runtime runtime_{Runtime::TimeKind::Virtual, 1};
    std::unique_ptr<SdlWindow> window_;
};

} // namespace runtime

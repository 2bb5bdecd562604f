#pragma once

/// The commands that need no right, for both the menu and the navigation panel.
namespace velquist::finance {

/// Asks whether to back the database up; after Yes does so, and says whether it worked.
void offer_backup();

/// Shows the operator's guide in the browser, and then the maker's web page.
void show_help();
/// Where no program can show the guide, or that program fails, says so and names its file.
void show_guide();
/// Does nothing in an installation that names no page.
void show_web_page();

void play_prompt_sound();

} // namespace velquist::finance

#pragma once
// The menu's commands that open a web page once the user agrees.

// index is the entry's place in its group of entries and makes no difference.
void mnuCoffee_Click(int index);
void mnuWidgets_Click();
void mnuLatest_Click();
void mnuSupport_Click();
void mnuFacebook_Click();

// Shared with the preferences window.
void mnuCoffee_ClickEvent();
void mnuSupport_ClickEvent();

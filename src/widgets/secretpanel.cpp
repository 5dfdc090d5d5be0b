// Filled in with the about box.

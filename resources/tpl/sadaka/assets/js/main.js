/* Sadaka: small behaviour shared by every page. */
jQuery(function ($) {
  $('[data-toggle="tooltip"]').tooltip();
});

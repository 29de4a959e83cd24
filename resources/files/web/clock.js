/* The running clock of the clock-in page: starts from the server's time written into it (as
   milliseconds since the epoch, with the server's offset from UTC in milliseconds) and shows the
   server's hh:mm:ss in every element of class "clock", whatever the device's time zone. */
var clockIntervalID = null;
jQuery(function ($) {
  var now = new Date([#begin-date-js#]);
  var offset = [#server-offset-js#];
  function two(n) { return (n < 10 ? '0' : '') + n; }
  clockIntervalID = setInterval(function () {
    now = new Date(now.getTime() + 1000);
    var wall = new Date(now.getTime() + offset);
    $('.clock').text(two(wall.getUTCHours()) + ':' + two(wall.getUTCMinutes()) + ':' + two(wall.getUTCSeconds()));
  }, 1000);
});
